#pragma once

#include "antenna/Antenna.h"

#include <QByteArray>
#include <QIODevice>
#include <QJsonArray>

#include <array>
#include <span>

// Extra data kept with an antenna beyond its plane records (a reference
// pattern, the spread of averaged revolutions, a gain result...). It is held
// as named JSON blocks: TAntenna::Extras for the whole antenna, TPlan::Extras
// per plane, each feature owning its key. A block this program does not know
// is kept as read and written back unchanged.
//
// In an antenna data file the blocks follow the eighth plane record as one
// trailing block: the file string "ORBITSCAN Extras 1", an unsigned 32-bit
// little-endian byte count, then that many bytes of compact UTF-8 JSON
// {"antenna": {...}, "planes": {"1": {...}, ...}}. A reader of the plain
// layout reads the eight records and stops, so it never sees the block; an
// antenna without extra data is written without it, byte for byte as before.
inline constexpr char ExtrasMagic[] = "ORBITSCAN Extras 1";

// True when the antenna or one of its planes holds an extra block.
bool HasExtras(const TAntenna& antenna);

// The JSON document of the trailing block.
QByteArray ExtrasDocument(const TAntenna& antenna);

// Writes the trailing block when the antenna has extras; true when nothing
// was to be written or all of it was.
bool WriteAntennaExtras(const TAntenna& antenna, QIODevice& stream);

enum class ExtrasRead {
    None,    // the file ends after the planes, or holds other bytes there
    Read,    // the block was read into the antenna
    Damaged, // a block is there but cannot be read: the antenna keeps none
};

// Reads the trailing block that follows the plane records, if any.
ExtrasRead ReadAntennaExtras(TAntenna& antenna, QIODevice& stream);

// Numbers of a block: a list of floats, and one value per degree read back
// (false, into untouched, unless the list holds 360 finite numbers).
QJsonArray FloatsJson(std::span<const float> values);
bool ReadDegreeValues(const QJsonValue& list, std::array<float, AngleCount>& into);

#pragma once

#include "antenna/Antenna.h"

#include <QByteArray>
#include <QIODevice>
#include <QJsonArray>

#include <array>
#include <optional>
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
// {"antenna": {...}, "planes": {"1": {...}, ...}}, the planes keyed by their
// number 1..8 written as one digit. A reader of the plain layout reads the
// eight records and stops, so it never sees the block; an antenna without
// extra data is written without it, byte for byte as before.
//
// What this version does not know is kept unread and written back (see
// TUnreadExtras): root keys of the document beside "antenna" and "planes",
// in the document it writes, and the blocks of a later version, framed the
// same way under "ORBITSCAN Extras N" (N above 1), byte for byte after its
// own block. All the trailing blocks of a file together take at most
// MaxExtrasBytes; bytes after the planes that are no block are ignored.
inline constexpr char ExtrasMagic[] = "ORBITSCAN Extras 1";
inline constexpr qint64 MaxExtrasBytes = qint64{4} << 20;

// True when the antenna or one of its planes holds extra data to be written.
bool HasExtras(const TAntenna& antenna);

// The JSON document of this version's trailing block.
QByteArray ExtrasDocument(const TAntenna& antenna);

// Writes the trailing blocks when the antenna has extras; true when nothing
// was to be written or all of it was.
bool WriteAntennaExtras(const TAntenna& antenna, QIODevice& stream);

// What reading the trailing blocks met beside what it read.
struct ExtrasReadNotes {
    // A block is cut short, larger than allowed or not what its version
    // holds: it and whatever follows are left out, the blocks before it kept.
    bool damaged = false;
    // Root keys or blocks of a later version are kept unread.
    bool keptUnread = false;
};

// Reads the trailing blocks that follow the plane records, if any.
ExtrasReadNotes ReadAntennaExtras(TAntenna& antenna, QIODevice& stream);

// Numbers of a block: a list of floats; a number read back as a float
// (nothing unless it is a finite number a float can hold, so 1e300 is
// refused, not made infinite); and one value per degree read back (false,
// into untouched, unless the list holds 360 such numbers).
QJsonArray FloatsJson(std::span<const float> values);
std::optional<float> FloatOf(const QJsonValue& value);
bool ReadDegreeValues(const QJsonValue& list, std::array<float, AngleCount>& into);

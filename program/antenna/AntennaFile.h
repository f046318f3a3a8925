#pragma once

#include "antenna/Antenna.h"
#include "antenna/ReadFailure.h"

#include <QIODevice>
#include <QString>

#include <optional>

// Results of the file procedures: loads return FileOk, FileNotAntenna,
// FileReadError (the file cannot be opened or read) or FileFormatError (an
// antenna file that ends early or holds a value out of range); text imports
// FileOk, FileReadError, FileFormatError or FileOtherFailure; writers return
// FileOk or FileWriteFailed.
enum FileResult : int {
    FileOk = 0,
    FileNotAntenna = 1,
    FileWriteFailed = 1,
    FileReadError = 2,
    FileFormatError = 3,
    FileOtherFailure = 4,
    // The load stopped on a damaged number and has already told the user why.
    FileLoadAbandoned = 5,
};

// First string of every antenna data file this program writes, and first line
// of its text exports.
inline constexpr char CurrentFileMagic[] = "Kor-Wave ORBITSCAN File 1.2";

// A file string is a signed 16-bit little-endian byte count, 0..32767, then
// that many bytes of CP1252 text without a terminator.

// Reads one file string; nothing when the count is negative or larger than
// what is left on the device, or the device ends early.
std::optional<QString> ReadFileString(QIODevice& stream);

// Writes one file string; false when the text needs more than 32767 bytes or
// the device takes fewer bytes than given.
bool WriteFileString(QIODevice& stream, const QString& text);

// Reads an antenna data file of any known version from stream into a record
// just reset for its slot: FileOk, FileNotAntenna when the first string is
// no known magic (or cannot be read at all), FileFormatError when the file
// ends early or holds a value out of range, and then why in why when given.
// Shows the conversion notice for the oldest layout. The current layout's
// trailing blocks of extras are read when present; a damaged one is left out
// with a warning and the patterns are still read, and a notice tells once
// that parts this version does not know are kept unread. Both name the file
// when the stream is one.
// The file identity (FileName, ReadOnly, Untitled) is LoadFromFile's.
int ReadAntennaStream(TAntenna& antenna, QIODevice& stream, TReadFailure* why = nullptr);

// Writes antenna in the current layout: magic, four texts, eight plane
// records, then the trailing block of its extras when it has any. False when
// a text is too long or a write fails.
bool WriteAntennaStream(const TAntenna& antenna, QIODevice& stream);

// Writes the antenna as a binary antenna data file of the current version.
// 0 = written; any other value = the file could not be written. The file is
// replaced only once it is complete, so a failed save keeps the previous file.
// On success the antenna is no longer Untitled nor Modified.
int SaveAntennaFile(TAntenna* antenna, const QString& fileName);

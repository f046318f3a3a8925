#pragma once

#include "antenna/Antenna.h"
#include "antenna/ReadFailure.h"

#include <QIODevice>
#include <QString>
#include <QStringList>

// Exchange with other antenna tools: CSV for spreadsheets and scripts, and
// the MSI Planet pattern format of radio-planning tools. Writers return 0
// (written) or 1 (failed) and replace a file only once it is complete, as the
// text export does; readers fill a record just reset for its slot and return
// 0 (read), 3 (format error) or 4 (any other failure), and then why in their
// TReadFailure when given, as the text import does. Both formats are written with "." as decimal
// separator and ASCII digits whatever the user's locale, and read the same way.
//
// CSV (".csv"): UTF-8 without BOM, lines end with CR LF. A header row
// "Angle,E,H" for a two-plane antenna or "Angle,1,...,8" for any other, then
// 360 rows "a,level,..." for a = 0..359, one column per plane as the text
// export lays them out. A level is the shortest decimal text that reads back
// as the same float (exact round trip; an exponent where that is shorter),
// "nan", "inf" or "-inf" for a level that is no finite number. An empty plane
// has empty cells. Nothing else travels: the texts, attenuations and dates
// stay in the antenna file and the text export, so that any CSV reader takes
// the file as it is.
// Reading tolerates a UTF-8 BOM, CR LF, LF or CR line ends, blank lines,
// blanks and double quotes around fields. The header's first field begins
// with "Angle" (any case); the others name planes: "E" and "H" (any case,
// an E/H antenna) or "1".."8" (a phased-array antenna), each at most once,
// in any order. Each of the 360 angles has exactly one row, in any order,
// with one field per header field. A column of numbers holds a pattern; a
// column of empty cells leaves its plane empty. Anything else is a format
// error (3).
//
// MSI Planet (".msi", ".pln"): CP1252, lines end with CR LF. "NAME" (the
// antenna type, else the file name before its first dot), "GAIN 0 dBi" (the
// bench measures relative levels only, so the peak of the file is its
// reference), "COMMENT" (the comments on one line, when there are any), then
// "HORIZONTAL 360" and "VERTICAL 360" blocks of 360 lines "angle loss", the
// loss in dB below the plane's highest level with two decimals. The E plane
// (plane 1) is the VERTICAL cut and the H plane (plane 2) the HORIZONTAL one,
// the cuts of a vertically polarised antenna as planning tools expect them;
// a phased-array record writes its patterns 1 and 2 the same way. An empty
// plane has no block. A level at or below the floor of -30 dB, or no finite
// number, is written at the floor: MSI cannot mark a bound. Angles are the
// positioner's as measured; the pattern is not turned to put its peak at 0.
// A record with a pattern in planes 3..8 does not fit (MsiHoldsAntenna).
// Reading: keys in any case, blanks or tabs between fields, unknown keys
// ignored; NAME gives the antenna type, COMMENT the comments, and the lines
// MAKE, FREQUENCY, GAIN, TILT, POLARIZATION (and their usual variants) are
// kept in the description. A block key with an optional count (360) is
// followed by 360 lines "angle loss" for the angles 0..359 in any order; the
// level is 0 dB minus the loss, clamped at the floor of -30 dB. VERTICAL
// fills the E plane, HORIZONTAL the H plane of a two-plane record; a missing
// block leaves its plane empty. A malformed block, a level line outside a
// block, or a file with neither block is a format error (3).

// CSV.
QStringList AntennaCsvLines(const TAntenna& antenna);
int ExportAntennaCsv(const TAntenna* antenna, const QString& fileName);
int ImportCsvStream(TAntenna& antenna, QIODevice& stream, TReadFailure* why = nullptr);

// MSI Planet. AntennaMsiLines is empty and ExportAntennaMsi fails (1) for a
// record that MsiHoldsAntenna refuses.
bool MsiHoldsAntenna(const TAntenna& antenna);
QStringList AntennaMsiLines(const TAntenna& antenna);
int ExportAntennaMsi(const TAntenna* antenna, const QString& fileName);
int ImportMsiStream(TAntenna& antenna, QIODevice& stream, TReadFailure* why = nullptr);

// The exchange format a file name's extension names, in any case: ".csv"
// CSV, ".msi" or ".pln" MSI Planet, anything else None.
enum class ExchangeFormat { None, Csv, Msi };
ExchangeFormat ExchangeFormatOfName(const QString& fileName);

// Writes the antenna in format, None being the text export; 0 = written,
// 1 = failed.
int ExportAntenna(const TAntenna* antenna, const QString& fileName, ExchangeFormat format);

// Reads fileName in format into a record just reset for its slot, as the text
// import does: FileName becomes fileName and Untitled stays, so a later Save
// asks for an antenna file name. 0 read, 2 read error, 3 format error, 4 any
// other failure (a file that cannot be opened among them).
int ImportExchangeFile(TAntenna& antenna, const QString& fileName, ExchangeFormat format,
                       TReadFailure* why = nullptr);

#pragma once

#include "antenna/Antenna.h"
#include "antenna/ReadFailure.h"

#include <QIODevice>
#include <QString>
#include <QStringList>

// Tab-separated text form of an antenna, for spreadsheets: the four texts,
// one attenuation line per plane column, a header and 360 rows of levels.
// Lines end with CR LF; text is CP1252; numbers are ASCII with the decimal
// separator of the user's locale (NumberText.h).

// Writes the antenna as text; 0 = written, 1 = failed. The file is replaced
// only once it is complete, so a failed export keeps any previous file.
int ExportAntennaText(const TAntenna* antenna, const QString& fileName);

// Labels of the plane columns: E and H for a two-plane antenna, 1..8 for
// any other.
QStringList PlaneColumnLabels(const TAntenna& antenna);

// The lines ExportAntennaText writes.
QStringList AntennaTextLines(const TAntenna& antenna);

// Reads an exported text from stream into a record just reset for its slot:
// 0 = read, 3 = format error, 4 = any other failure, and then why in why when
// given. Levels give the planes' Empty, Visible, PlanCount and recomputed
// measurements.
int ImportTextStream(TAntenna& antenna, QIODevice& stream, TReadFailure* why = nullptr);

// The lines as the text of a file: each followed by CR LF.
QString JoinTextLines(const QStringList& lines);

// Splits text into lines ending at CR LF, CR or LF; a final line break does
// not start another line.
QStringList SplitTextLines(const QString& text);

// The file name without its folder, cut after its first dot, followed by
// extension: ("/x/my.horn.ant", "txt") gives "my.txt"; a name without a dot
// gives extension alone.
QString ChangeExtension(const QString& fileName, const QString& extension);

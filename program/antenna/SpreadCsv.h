#pragma once

#include "Antenna.h"

#include <QHash>
#include <QStringList>

#include <vector>

// The spread of a plane averaged over several revolutions travels in CSV as
// extra columns after the level columns, named after the plane's column:
// <label>_sd, <label>_min and <label>_max (dB, one per angle row),
// <label>_revolutions (the count, in the row of angle 0 only) and
// <label>_hpw (the half-power width of revolution n in the row of angle
// n - 1, the rows after the last width empty). A reader that does not know
// them may drop them; this one reads them back when they are whole.
struct TCsvColumn {
    QString Label;
    QStringList Cells; // one per angle 0..359
};

// The plane's spread columns, or none when it has no spread.
std::vector<TCsvColumn> SpreadCsvColumns(const TPlan& plan, const QString& planeLabel);

// Gives the plane the spread of its extra columns, keyed by what follows the
// underscore in lower case; a spread whose columns are missing or do not hold
// what they should is left out (the plane then has none).
void ReadSpreadCsvColumns(TPlan& plan, const QHash<QString, QStringList>& columnsBySuffix);

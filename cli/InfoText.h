#pragma once

#include "InfoReport.h"

#include <QString>

// The readable form of `orbitscan info`: the file's texts, one line per
// pattern with its date and attenuation, then a table with a column per
// pattern (stored measurements, then the metrics) and the directivity
// estimates of an E/H folder. Numbers with "." as decimal separator; a
// figure that is a bound reads "> 30.0" or "< 30.0", one the pattern does
// not have "-", and under the table a list says why each "-" does not apply.
QString InfoText(const TAntennaReport& report);

// A figure as the table shows it.
QString FigureText(const PatternFigure& figure);

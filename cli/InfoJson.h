#pragma once

#include "InfoReport.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

#include <initializer_list>
#include <utility>

// The JSON form of `orbitscan info --json`. Its field names are documented in
// the README and stay as they are: a script may rely on them. A figure is
// null when the pattern does not have it, with its reason beside it in the
// field of its name and "_reason", else {"value": v, "bound": b} with b
// "exact", "at_least" or "at_most"; a stored number that is no finite number
// is null.

// Version of the document's layout, written as its "version".
constexpr int InfoJsonVersion = 1;

QJsonValue FigureJson(const PatternFigure& figure);
// Figures by their field names, each with its reason beside it when it does
// not apply.
QJsonObject FiguresJson(std::initializer_list<std::pair<const char*, PatternFigure>> figures);
// The document of several files' entries, with the version and the
// prominence a null and a side lobe need (NullProminenceDb).
QJsonObject InfoDocument(const QJsonArray& files);
QJsonObject AntennaJson(const TAntennaReport& report);
// The entry of a file that could not be read.
QJsonObject UnreadFileJson(const QString& fileName, const QString& reason);

#pragma once

#include <QHash>
#include <QString>

// One language's texts by base number, read from a table file: one text per
// line as "number<TAB>text", where \n stands for a line break, \t for a tab and
// \\ for a backslash; lines starting with # are comments.
using StringTable = QHash<int, QString>;

StringTable ParseStringTable(const QByteArray& content);

// The unescaped form of one table text.
QString UnescapeTableText(QStringView text);

#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <QtGlobal>

// Why a reader refused a file, told on a second line under the message of the
// failure ("Invalid File Format !"), in the program's window and on the
// companion's standard error alike. Each reason is a text of the string
// tables (a base number, so it reads in the user's language) whose %1, %2, ...
// take the values the reader found; this file lists them all.
enum ReadReason : int {
    NoReadReason = 0,
    // Antenna data files.
    ReasonEndsEarly = 431,              // %1 bytes read
    ReasonTextLengthOutOfRange = 432,   // byte %1, text length %2
    ReasonPeakPositionOutOfRange = 433, // pattern %1, position %2
    // Text exports, CSV and MSI Planet files; lines count from 1.
    ReasonBlockNotEnded = 434,     // block starting at line %1
    ReasonNoPlaneLabel = 435,      // line %1
    ReasonNotANumber = 436,        // line %1, text %2
    ReasonNoLevelHeader = 437,     // no "Angle" line
    ReasonBadLevelHeader = 438,    // line %1
    ReasonEndsBeforeAngle = 439,   // line %1, angle %2
    ReasonNoRowOfAngle = 440,      // line %1, angle %2
    ReasonQuoteNotClosed = 441,    // line %1
    ReasonRowCount = 442,          // %1 rows
    ReasonFieldCount = 443,        // line %1, %2 fields, %3 needed
    ReasonBadAngle = 444,          // line %1, text %2
    ReasonRepeatedAngle = 445,     // line %1, angle %2
    ReasonMixedColumn = 446,       // line %1, column %2
    ReasonRepeatedBlock = 447,     // line %1, block %2
    ReasonBadBlockCount = 448,     // line %1, count %2
    ReasonBlockEndsEarly = 449,    // block %1, %2 lines of 360
    ReasonBadLossLine = 450,       // line %1
    ReasonLevelOutsideBlock = 451, // line %1
    ReasonNoPatternBlock = 452,
};

struct TReadFailure {
    ReadReason reason = NoReadReason;
    QStringList values;
};

// A value as a reason shows it: a number in ASCII digits; a text from the
// file on one line, control characters as blanks, cut after 40 characters.
QString ReasonValue(qint64 number);
QString ReasonValue(QStringView text);

// Keeps the reason and its values in why and gives result back, so that a
// reader says why in the statement that stops it.
template <typename... Values>
int FailRead(TReadFailure& why, int result, ReadReason reason, const Values&... values) {
    why.reason = reason;
    why.values = QStringList{ReasonValue(values)...};
    return result;
}

// The number a reason gives the line at index of a file's lines: they are
// counted from 1.
inline qint64 LineNumber(qsizetype index) {
    return qint64{index} + 1;
}

// The reason in the current language with its values in place; empty when
// the reader gave none.
QString ReadFailureText(const TReadFailure& failure);

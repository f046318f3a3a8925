#pragma once

#include <QByteArray>
#include <QString>

// Windows ANSI code page 1252, the text encoding of the program's files.
// Bytes 0x80..0x9F hold typographic signs (euro, quotes, dashes) where Latin-1
// has control codes; the five bytes the code page leaves undefined map to the
// control code of the same value, as Windows maps them.

// Encodes text; a character the code page cannot hold becomes '?'.
QByteArray ToCp1252(const QString& text);

// Decodes bytes; every byte value has a character.
QString FromCp1252(const QByteArray& bytes);

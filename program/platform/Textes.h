#pragma once

#include <QString>

// Offset of the current language in the string table: 0 English, 1000 French,
// 2000 Spanish, 3000 Italian, 4000 Portuguese. Set by the configuration file at
// start-up and by the Preferences dialog.
extern int LanguageOffset;

// The string resource numbered id, the language's offset plus a base number
// below 1000; empty when the table has no such number.
QString LoadString(int id);

// Text with the given base number in the current language.
QString Text(int baseNumber);

// Text with the given base number in the language of offset.
QString TextAt(int offset, int baseNumber);

#pragma once

#include <QString>

// A time format of the locale with its time-zone field taken out, with the
// spaces that set it apart: the long time as the program shows and stores it.
QString LongTimeFormatWithoutZone(const QString& format);

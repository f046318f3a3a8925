/*
 * Strips the time-zone field 't' from a time format, except inside single-quoted text: "HH:mm:ss
 * t" gives "HH:mm:ss" and "t HH:mm" gives "HH:mm".
 */
#include "DateTimeText.h"

QString LongTimeFormatWithoutZone(const QString& format) {
    QString kept;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        if (quoted || c != QLatin1Char('t')) {
            kept += c;
            continue;
        }
        // The zone and the spaces that set it apart go.
        while (i + 1 < format.size() && format.at(i + 1) == QLatin1Char('t'))
            ++i;
        // Spaces before the zone are always chopped; spaces after it are skipped only when nothing
        // has been kept yet.
        while (!kept.isEmpty() && kept.back().isSpace())
            kept.chop(1);
        while (i + 1 < format.size() && format.at(i + 1).isSpace() && kept.isEmpty())
            ++i;
    }
    return kept;
}

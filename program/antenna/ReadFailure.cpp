#include "ReadFailure.h"

#include "platform/Textes.h"

#include <algorithm>

namespace {

// The most characters of a file's text that a reason quotes.
constexpr qsizetype MostQuoted = 40;

} // namespace

QString ReasonValue(qint64 number) {
    return QString::number(number);
}

QString ReasonValue(QStringView text) {
    const QStringView trimmed = text.trimmed();
    QString quoted;
    for (const QChar c : trimmed.first(std::min(trimmed.size(), MostQuoted)))
        quoted += c.isPrint() ? c : QChar(u' ');
    if (trimmed.size() > MostQuoted)
        quoted = quoted.trimmed() + QChar(u'\u2026');
    return quoted;
}

QString ReadFailureText(const TReadFailure& failure) {
    if (failure.reason == NoReadReason)
        return QString();
    // Each %n once, left to right, so that a value holding "%1" stays as it is.
    const QString text = Text(failure.reason);
    QString result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype n = i + 1 < text.size() ? text[i + 1].digitValue() : -1;
        if (text[i] == u'%' && n >= 1 && n <= failure.values.size()) {
            result += failure.values[n - 1];
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

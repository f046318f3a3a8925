#include "NumberText.h"

#include "Cp1252.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

// A C-locale number text with the file decimal separator in place of its point.
QString WithFileSeparator(QString text) {
    return text.replace(u'.', FileDecimalSeparator());
}

bool IsAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Appends the ASCII digits at text[i..] to out; the count of digits taken.
qsizetype TakeDigits(QStringView text, qsizetype& i, std::string& out) {
    const qsizetype start = i;
    for (; i < text.size() && IsAsciiDigit(text[i]); ++i)
        out += static_cast<char>(text[i].unicode());
    return i - start;
}

// The number text in C form ("-12.5e3"), or nothing when the text does not
// follow the file number grammar.
std::optional<std::string> CNumberText(QStringView text, QChar separator) {
    std::string out;
    qsizetype i = 0;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        if (text[i] == u'-')
            out += '-';
        ++i;
    }
    qsizetype digits = TakeDigits(text, i, out);
    if (i < text.size() && text[i] == separator) {
        out += '.';
        ++i;
        digits += TakeDigits(text, i, out);
    }
    if (digits == 0)
        return std::nullopt;
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        out += 'e';
        ++i;
        if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
            out += static_cast<char>(text[i++].unicode());
        if (TakeDigits(text, i, out) == 0)
            return std::nullopt;
    }
    if (i != text.size())
        return std::nullopt;
    return out;
}

} // namespace

QString GeneralFloatText(float value) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(static_cast<double>(value), 'g', 15);
}

QChar FileDecimalSeparator() {
    // A file holds thousands of numbers: the answer is kept for the locale
    // last asked about, and worked out again only when the default changes.
    thread_local QLocale known = QLocale::c();
    thread_local QChar knownSeparator = u'.';
    const QLocale locale;
    if (locale != known) {
        const QString separator = locale.decimalPoint();
        knownSeparator = separator.size() == 1 && FromCp1252(ToCp1252(separator)) == separator
                             ? separator[0]
                             : QChar(u'.');
        known = locale;
    }
    return knownSeparator;
}

QString FileGeneralText(float value) {
    return WithFileSeparator(QString::number(static_cast<double>(value), 'g', 15));
}

QString FileLevelText(float value) {
    return WithFileSeparator(QString::number(static_cast<double>(value), 'f', 2));
}

std::optional<float> ParseFileNumber(QStringView text) {
    return ParseNumber(text, FileDecimalSeparator());
}

std::optional<float> ParseNumber(QStringView text, QChar separator) {
    const std::optional<std::string> c = CNumberText(text.trimmed(), separator);
    if (!c)
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(c->data(), c->data() + c->size(), value);
    if (error != std::errc() || end != c->data() + c->size() ||
        !(std::fabs(value) <= std::numeric_limits<float>::max()))
        return std::nullopt;
    return static_cast<float>(value);
}

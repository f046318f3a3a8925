/*
 * Reads table files into number-to-text hashes, unescaping the text after the first tab of each
 * line.
 */
#include "StringTable.h"

#include <QList>

QString UnescapeTableText(QStringView text) {
    if (!text.contains(u'\\'))
        return text.toString();
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A backslash that ends the text stays as it is.
        if (c != u'\\' || i + 1 == text.size()) {
            out += c;
            continue;
        }
        const QChar next = text[++i];
        if (next == u'n')
            out += u'\n';
        else if (next == u't')
            out += u'\t';
        else if (next == u'\\')
            out += u'\\';
        else {
            // An unknown escape keeps both characters: \x stays \x.
            out += c;
            out += next;
        }
    }
    return out;
}

StringTable ParseStringTable(const QByteArray& content) {
    StringTable table;
    const QString text = QString::fromUtf8(content);
    for (QStringView line : QStringView(text).split(u'\n')) {
        // Lines ending in CRLF lose the CR.
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const qsizetype tab = line.indexOf(u'\t');
        // A line with no tab, or with nothing before it, is skipped.
        if (tab <= 0)
            continue;
        bool ok = false;
        const int number = line.left(tab).toInt(&ok);
        // A number that does not parse skips the line; a repeated number keeps the later text,
        // since insert replaces.
        if (ok)
            table.insert(number, UnescapeTableText(line.mid(tab + 1)));
    }
    return table;
}

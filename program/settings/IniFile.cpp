#include "IniFile.h"

#include "antenna/AntennaText.h"
#include "antenna/AtomicFile.h"
#include "antenna/Cp1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <optional>

namespace {

// What the profile service hands back at most: a 1024-character buffer with
// its terminating zero.
constexpr qsizetype MaxValueLength = 1023;

// The file's lines, no lines for a missing file, and nothing at all when the
// file exists but cannot be read whole (permissions, an input/output error):
// a write must never rebuild the file from a part of it.
std::optional<QStringList> ReadLines(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        if (!QFileInfo(fileName).exists())
            return QStringList();
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    QStringList lines = FromCp1252(bytes).split(QLatin1Char('\n'));
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The section name of a "[name]" line; nothing for other lines.
std::optional<QString> SectionOf(const QString& line) {
    const QString trimmed = line.trimmed();
    if (!trimmed.startsWith(QLatin1Char('[')))
        return std::nullopt;
    const qsizetype close = trimmed.indexOf(QLatin1Char(']'));
    return trimmed.mid(1, close < 0 ? -1 : close - 1).trimmed();
}

struct KeyLine {
    QString key;
    QString value;
};

std::optional<KeyLine> KeyLineOf(const QString& line) {
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (equals < 0)
        return std::nullopt;
    return KeyLine{line.left(equals).trimmed(), line.mid(equals + 1).trimmed()};
}

bool SameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Where a key stands in the lines: its line, or else where a new line for it
// goes (after the last non-empty line of the first matching section).
struct KeyPlace {
    qsizetype keyLine = -1;
    qsizetype insertAt = -1;
};

KeyPlace FindKey(const QStringList& lines, const QString& section, const QString& key) {
    KeyPlace place;
    bool inSection = false;
    bool inFirstSection = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (const auto name = SectionOf(lines[i])) {
            inSection = SameName(*name, section);
            inFirstSection = inSection && place.insertAt < 0;
            if (inFirstSection)
                place.insertAt = i + 1;
            continue;
        }
        if (!inSection)
            continue;
        if (const auto entry = KeyLineOf(lines[i]); entry && SameName(entry->key, key)) {
            place.keyLine = i;
            return place;
        }
        if (inFirstSection && !lines[i].trimmed().isEmpty())
            place.insertAt = i + 1;
    }
    return place;
}

// Replaces the value of the key's line, keeping the key's stored spelling, or
// adds the line to the section, or the section with the line to the end.
void SetKeyLine(QStringList& lines, const QString& section, const QString& key,
                const QString& value) {
    const KeyPlace place = FindKey(lines, section, key);
    if (place.keyLine >= 0) {
        const QString& line = lines[place.keyLine];
        lines[place.keyLine] =
            line.left(line.indexOf(QLatin1Char('='))).trimmed() + QLatin1Char('=') + value;
    } else if (place.insertAt >= 0) {
        lines.insert(place.insertAt, key + QLatin1Char('=') + value);
    } else {
        lines << QLatin1Char('[') + section + QLatin1Char(']') << key + QLatin1Char('=') + value;
    }
}

} // namespace

bool IsSingleLineValue(const QString& text) {
    return !text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n'));
}

QString IniFolder() {
    const QString folder = qEnvironmentVariable("ORBITSCAN_INI_DIR");
    return folder.isEmpty() ? QStringLiteral("/var/lib/orbitscan") : folder;
}

TIniFile::TIniFile(const QString& fileName)
    : fileName_(fileName.contains(QLatin1Char('/')) ? fileName
                                                    : QDir(IniFolder()).filePath(fileName)) {}

QString TIniFile::ReadString(const QString& section, const QString& key,
                             const QString& defaultValue) const {
    const std::optional<QStringList> lines = ReadLines(fileName_);
    if (!lines)
        return defaultValue;
    const KeyPlace place = FindKey(*lines, section, key);
    if (place.keyLine < 0)
        return defaultValue;
    return KeyLineOf((*lines)[place.keyLine])->value.left(MaxValueLength);
}

bool TIniFile::ReadValues(const ValueVisitor& visit) const {
    const std::optional<QStringList> lines = ReadLines(fileName_);
    if (!lines)
        return false;
    std::optional<QString> section;
    for (const QString& line : *lines) {
        if (auto name = SectionOf(line)) {
            section = std::move(name);
            continue;
        }
        if (!section)
            continue;
        if (const auto entry = KeyLineOf(line))
            visit(*section, entry->key, entry->value.left(MaxValueLength));
    }
    return true;
}

bool TIniFile::WriteString(const QString& section, const QString& key, const QString& value) {
    return WriteStrings(section, {{key, value}});
}

bool TIniFile::WriteStrings(const QString& section, const KeyValues& values) {
    if (!IsSingleLineValue(section))
        return false;
    for (const auto& [key, value] : values) {
        if (!IsSingleLineValue(key) || !IsSingleLineValue(value))
            return false;
    }
    std::optional<QStringList> read = ReadLines(fileName_);
    if (!read)
        return false;
    QStringList lines = *read;
    for (const auto& [key, value] : values)
        SetKeyLine(lines, section, key, value);

    const bool existed = QFileInfo::exists(fileName_);
    // Nothing to write: the program writes settings it has not changed (the
    // recent-file list at every start), and a rewrite costs a flush to disk.
    if (existed && lines == *read)
        return true;
    const bool written = WriteBytesAtomically(fileName_, ToCp1252(JoinTextLines(lines)));
    // One file for every user of the machine: whoever writes it first leaves it
    // writable for the others.
    if (written && !existed)
        QFile::setPermissions(fileName_, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                             QFile::WriteGroup | QFile::ReadOther |
                                             QFile::WriteOther);
    return written;
}

TIniFile::TValues TIniFile::ReadAll() const {
    TValues values;
    ReadValues([&values](const QString& section, const QString& key, const QString& value) {
        values.entries_.push_back({section, key, value});
    });
    return values;
}

QString TIniFile::TValues::ReadString(const QString& section, const QString& key,
                                      const QString& defaultValue) const {
    // The first line in the file's order that matches, as FindKey takes it.
    for (const Entry& entry : entries_) {
        if (SameName(entry.section, section) && SameName(entry.key, key))
            return entry.value;
    }
    return defaultValue;
}

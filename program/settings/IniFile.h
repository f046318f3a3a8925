#pragma once

#include <QString>

#include <functional>
#include <utility>
#include <vector>

// The folder of the per-machine profile file: the environment variable
// ORBITSCAN_INI_DIR when it is set and not empty, else /var/lib/orbitscan.
QString IniFolder();

// True when a text can be kept as one value of the profile file: it holds no
// line break (CR or LF), which would start new lines, even sections, in it.
bool IsSingleLineValue(const QString& text);

// A profile file of sections ("[name]") holding "key=value" lines, read and
// written one value at a time. Section and key names match whatever their
// letter case; values come back as stored. The file is text in the Windows
// ANSI code page 1252 with CR LF line ends.
class TIniFile {
public:
    // A bare name is taken in IniFolder(); a path is used as it stands.
    explicit TIniFile(const QString& fileName);

    const QString& FileName() const { return fileName_; }

    // The stored value, at most 1023 characters of it; defaultValue when the
    // file, the section or the key is missing or the file cannot be read.
    QString ReadString(const QString& section, const QString& key,
                       const QString& defaultValue) const;

    // Reads the file once and hands over every key line that stands in a
    // section, in the file's order: the section name, the key and the value as
    // ReadString gives them, so that the first line a section and key match is
    // the one ReadString finds. For a reader of many keys, which would
    // otherwise read the file once per key. False, with nothing handed over,
    // when the file exists but cannot be read; a missing file has no lines.
    using ValueVisitor =
        std::function<void(const QString& section, const QString& key, const QString& value)>;
    bool ReadValues(const ValueVisitor& visit) const;

    // Every value of the file, read in one pass (ReadValues), to be looked up
    // as ReadString finds them.
    class TValues {
    public:
        // The value ReadString gives for section and key.
        QString ReadString(const QString& section, const QString& key,
                           const QString& defaultValue) const;

    private:
        friend class TIniFile;
        struct Entry {
            QString section, key, value;
        };
        std::vector<Entry> entries_;
    };
    TValues ReadAll() const;

    // Creates the file, the section and the key as needed, or replaces the
    // value of an existing key (its name keeps its stored spelling). Each call
    // rewrites the file in one piece, unless the file already reads exactly so
    // and is left alone; false when it could not be written, and also when the
    // file exists but could not be read whole, so that the other settings are
    // never lost. A section, key or value that is not a single line is refused
    // and nothing is written.
    bool WriteString(const QString& section, const QString& key, const QString& value);

    // WriteString for several keys of one section, in their order, with one
    // rewrite of the file for all of them (or none when it already holds
    // them all).
    using KeyValues = std::vector<std::pair<QString, QString>>;
    bool WriteStrings(const QString& section, const KeyValues& values);

private:
    QString fileName_;
};

#pragma once

#include <QString>
#include <QStringList>

#include <map>
#include <utility>
#include <vector>

// The antenna type catalogue "Ant_Typ.Txt", a text in the profile file's form:
// section GENERAL holds "Number of Antenna", N (missing or not an integer: 0),
// and section "n" (the decimal number) holds entry n's type name in each
// interface language ("Type English", "Type French", ...) and its "Model
// Number", "Operating Frequency", "Polarization" and "Connector type". Names
// of sections and keys match whatever their letter case; a missing key reads
// as an empty text. The file is read once, in one pass: no count it holds can
// make a lookup slower than the file is long.
class TAntennaTypes {
public:
    // A missing or unreadable file is an empty catalogue.
    explicit TAntennaTypes(const QString& fileName);

    // The type names in the language of the interface offset (1000 French,
    // 2000 Spanish, 3000 Italian, 4000 Portuguese, any other English), entries
    // 1..N in order, at most MaxListedTypes of them: a damaged count cannot
    // fill memory with empty names.
    static constexpr int MaxListedTypes = 10000;
    QStringList TypeNames(int languageOffset) const;

    // The last entry 1..N whose type name in the language equals type,
    // ignoring case; 0 when none does.
    int Match(const QString& type, int languageOffset) const;

    // The description of an entry: for each of its model, frequency,
    // polarization and connector texts that is not empty, the label (texts
    // 165, 167, 360, 361), the value and CR LF. Empty for an entry 0.
    QString Description(int entry) const;

private:
    // The texts of one entry by the index of their key, each key's first line.
    using Texts = std::vector<std::pair<int, QString>>;

    QString TextOf(int entry, int key) const;
    void Take(const QString& section, const QString& key, const QString& value);

    int count_ = 0;
    bool countRead_ = false;
    std::map<int, Texts> entries_;
};

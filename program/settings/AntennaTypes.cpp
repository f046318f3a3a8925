#include "AntennaTypes.h"

#include "IniFile.h"
#include "platform/Textes.h"

#include <algorithm>
#include <array>
#include <climits>

namespace {

// The keys of an entry: the type names in the order of the language offsets,
// then the descriptive texts, with the numbers of the labels put before them.
constexpr std::array<const char*, 9> EntryKeys = {
    "Type English", "Type French",         "Type Spanish", "Type Italian",  "Type Portuguese",
    "Model Number", "Operating Frequency", "Polarization", "Connector type"};
constexpr int FirstDescriptionKey = 5;
constexpr std::array<int, 4> DescriptionLabels = {165, 167, 360, 361};

bool SameName(const QString& a, QLatin1String b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

int TypeKeyOf(int languageOffset) {
    switch (languageOffset) {
    case 1000:
        return 1;
    case 2000:
        return 2;
    case 3000:
        return 3;
    case 4000:
        return 4;
    default:
        return 0;
    }
}

// The entry a section name stands for: the decimal number as entries are
// named, 1..INT_MAX without sign or leading zero; 0 for any other name.
int EntryOfSection(const QString& name) {
    if (name.isEmpty() || name.size() > 10 || name[0] == u'0')
        return 0;
    qint64 entry = 0;
    for (const QChar c : name) {
        if (c < u'0' || c > u'9')
            return 0;
        entry = entry * 10 + (c.unicode() - u'0');
    }
    return entry <= INT_MAX ? static_cast<int>(entry) : 0;
}

} // namespace

TAntennaTypes::TAntennaTypes(const QString& fileName) {
    TIniFile(fileName).ReadValues([this](const QString& section, const QString& key,
                                         const QString& value) { Take(section, key, value); });
}

void TAntennaTypes::Take(const QString& section, const QString& key, const QString& value) {
    if (SameName(section, QLatin1String("GENERAL"))) {
        if (!countRead_ && SameName(key, QLatin1String("Number of Antenna"))) {
            count_ = value.toInt();
            countRead_ = true;
        }
        return;
    }
    const int entry = EntryOfSection(section);
    if (entry == 0)
        return;
    for (int k = 0; k < static_cast<int>(EntryKeys.size()); ++k) {
        if (!SameName(key, QLatin1String(EntryKeys[k])))
            continue;
        Texts& texts = entries_[entry];
        if (std::none_of(texts.begin(), texts.end(),
                         [k](const auto& text) { return text.first == k; }))
            texts.emplace_back(k, value);
        return;
    }
}

QString TAntennaTypes::TextOf(int entry, int key) const {
    const auto found = entries_.find(entry);
    if (found == entries_.end())
        return {};
    for (const auto& [k, text] : found->second) {
        if (k == key)
            return text;
    }
    return {};
}

QStringList TAntennaTypes::TypeNames(int languageOffset) const {
    const int key = TypeKeyOf(languageOffset);
    QStringList names;
    for (int entry = 1; entry <= std::min(count_, MaxListedTypes); ++entry)
        names << TextOf(entry, key);
    return names;
}

int TAntennaTypes::Match(const QString& type, int languageOffset) const {
    const int key = TypeKeyOf(languageOffset);
    // Down from N: the first entry found is the last that matches. An entry
    // the file does not hold has an empty name, so only the entries it holds
    // need a look, and an empty type matches the highest entry it lacks.
    int below = count_;
    auto held = entries_.upper_bound(count_);
    while (below >= 1) {
        if (held == entries_.begin())
            return type.isEmpty() ? below : 0;
        --held;
        if (held->first < below && type.isEmpty())
            return below;
        if (TextOf(held->first, key).compare(type, Qt::CaseInsensitive) == 0)
            return held->first;
        below = held->first - 1;
    }
    return 0;
}

QString TAntennaTypes::Description(int entry) const {
    QString text;
    for (std::size_t i = 0; i < DescriptionLabels.size(); ++i) {
        const QString value = TextOf(entry, FirstDescriptionKey + static_cast<int>(i));
        if (!value.isEmpty())
            text += Text(DescriptionLabels[i]) + value + QStringLiteral("\r\n");
    }
    return text;
}

// Feeds arbitrary bytes to the antenna type catalogue Ant_Typ.Txt. Read in one
// pass, it must give what one profile-file lookup per text gives.
#include "FuzzSetup.h"
#include "MemoryFile.h"

#include "platform/Textes.h"
#include "settings/AntennaTypes.h"
#include "settings/IniFile.h"

#include <cstdint>
#include <cstdlib>

namespace {

// Catalogues up to this count are also read one lookup per text.
constexpr int CheckedCount = 16;

// An empty default makes a missing key read as an empty string, the same as a key present with no
// value.
QString LookedUp(const TIniFile& ini, int entry, const char* key) {
    return ini.ReadString(QString::number(entry), QLatin1String(key), {});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QuietFuzzSetup();
    const QString path = QString::fromStdString(WriteMemoryFile("Ant_Typ.Txt", data, size));
    const TAntennaTypes catalogue(path);
    const QStringList names = catalogue.TypeNames(0);
    if (names.size() > TAntennaTypes::MaxListedTypes)
        std::abort();
    for (const int offset : {1000, 2000, 3000, 4000})
        if (catalogue.TypeNames(offset).size() != names.size())
            std::abort();

    const TIniFile ini(path);
    const int count =
        ini.ReadString(QStringLiteral("GENERAL"), QStringLiteral("Number of Antenna"), {}).toInt();
    // The count in the GENERAL section, clamped to 0..MaxListedTypes, must equal the number of
    // names read. A missing or non-numeric count gives 0 from toInt, which requires an empty list.
    if (names.size() != qBound(0, count, int{TAntennaTypes::MaxListedTypes}))
        std::abort();
    if (count > CheckedCount)
        return 0;
    QStringList types = names;
    // An empty name and one no entry is likely to carry test the no-match result 0. If an entry
    // does carry that name, the expected index simply follows it.
    types << QString() << QStringLiteral("none of them");
    for (const QString& type : types) {
        int matched = 0;
        for (int entry = 1; entry <= count; ++entry) {
            if (names[entry - 1] != LookedUp(ini, entry, "Type English"))
                std::abort();
            // Case is ignored and a later entry overrides an earlier one, so the expected index is
            // that of the last matching entry.
            if (names[entry - 1].compare(type, Qt::CaseInsensitive) == 0)
                matched = entry;
        }
        if (catalogue.Match(type, 0) != matched)
            std::abort();
        QString description;
        const std::pair<const char*, int> lines[] = {{"Model Number", 165},
                                                     {"Operating Frequency", 167},
                                                     {"Polarization", 360},
                                                     {"Connector type", 361}};
        for (const auto& [key, label] : lines) {
            // With matched at 0 no line is added, so the description for no match must be empty.
            // Each non-empty key adds its label text, its value and CRLF.
            if (matched && !LookedUp(ini, matched, key).isEmpty())
                description += Text(label) + LookedUp(ini, matched, key) + QStringLiteral("\r\n");
        }
        if (catalogue.Description(matched) != description)
            std::abort();
    }
    return 0;
}

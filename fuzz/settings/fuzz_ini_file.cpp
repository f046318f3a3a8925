// Feeds arbitrary bytes to the profile file ORBITSCN.INI: the program's reader
// of every setting, then each value as ReadValues hands it over against what
// ReadString and the one-pass ReadAll find, then one write, after which every
// other value reads as before.
#include "FuzzSetup.h"
#include "MemoryFile.h"

#include "settings/Config.h"
#include "settings/IniFile.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

struct StoredValue {
    QString section, key, value;
};

// The values ReadString finds, each pair of names once: its first line.
std::vector<StoredValue> FirstValues(const TIniFile& ini, std::size_t most) {
    std::vector<StoredValue> values;
    const auto same = [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) == 0;
    };
    const bool read =
        ini.ReadValues([&](const QString& section, const QString& key, const QString& value) {
            if (value.size() > 1023)
                std::abort();
            if (values.size() >= most)
                return;
            for (const StoredValue& earlier : values) {
                if (same(earlier.section, section) && same(earlier.key, key))
                    return;
            }
            values.push_back({section, key, value});
        });
    if (!read)
        std::abort();
    return values;
}

// Each value as ReadString finds it and as the values read in one pass give it.
void ExpectValues(const TIniFile& ini, const std::vector<StoredValue>& values) {
    const QString missing = QStringLiteral("\x01missing");
    const TIniFile::TValues all = ini.ReadAll();
    for (const StoredValue& stored : values) {
        if (ini.ReadString(stored.section, stored.key, missing) != stored.value ||
            all.ReadString(stored.section, stored.key, missing) != stored.value)
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QuietFuzzSetup();
    static const bool folderSet = qputenv("ORBITSCAN_INI_DIR", MemoryFolder().c_str());
    (void)folderSet;
    WriteMemoryFile(IniFileName, data, size);

    ReadIniFile();
    if (PortStatusAddress != PortAddress + 1 || PortType < 1 || PortType > 3)
        std::abort();

    TIniFile ini(QString::fromLatin1(IniFileName));
    const QString section = QStringLiteral("ORBITSCAN FUZZ");
    const QString key = QStringLiteral("Written");
    std::vector<StoredValue> values = FirstValues(ini, 16);
    ExpectValues(ini, values);

    if (!ini.WriteString(section, key, QStringLiteral("value")) ||
        ini.ReadString(section, key, {}) != QLatin1String("value"))
        std::abort();
    std::erase_if(values, [&](const StoredValue& stored) {
        return stored.section.compare(section, Qt::CaseInsensitive) == 0 &&
               stored.key.compare(key, Qt::CaseInsensitive) == 0;
    });
    ExpectValues(ini, values);
    return 0;
}

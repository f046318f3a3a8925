/*
 * Holds the program-wide folder and port settings and reads the profile file in one pass. Some
 * values go straight into program variables: the port, the language, pop-up hints and the
 * revolutions per acquisition. The main window's values go into a TIniWindowSettings for the
 * caller. A value that is missing or not recognised falls back to a default. Writes go through one
 * helper, which shows an error box when the file cannot be written.
 */
#include "Config.h"

#include "AveragingSettings.h"
#include "IniFile.h"
#include "PopupHints.h"
#include "platform/MessageBox.h"
#include "platform/ProgramFolder.h"
#include "platform/QtTranslations.h"
#include "platform/Textes.h"

#include <QDir>
#include <QGuiApplication>

TParam Param;
// These start values match SetPort(3, 0): USB, data address 0, status address 1.
int PortType = 3;
int PortAddress = 0;
int PortStatusAddress = 1;

namespace {

// Position i in this array gives language offset 1000 * i, so the order must not change.
const char16_t* const LanguageNames[LanguageCount] = {u"English", u"Français", u"Español",
                                                      u"Italiano", u"Portuguès"};

// A port address as the file keeps it: hexadecimal digits without prefix.
bool ParseHexAddress(const QString& text, int& address) {
    // Eight hex digits are the most a 32-bit value holds; an empty text is refused.
    if (text.isEmpty() || text.size() > 8)
        return false;
    quint32 value = 0;
    for (const QChar c : text) {
        const int digit = QStringLiteral("0123456789ABCDEF").indexOf(c.toUpper());
        // A non-ASCII character is refused even when its upper case matches a digit; "3BC" gives 3
        // * 256 + 11 * 16 + 12 = 956.
        if (digit < 0 || c.unicode() > 0x7F)
            return false;
        value = value * 16 + quint32(digit);
    }
    address = int(value);
    return true;
}

} // namespace

void SetPort(int type, int address) {
    PortType = type;
    PortAddress = address;
    // Base 0x378 gives status port 0x379.
    PortStatusAddress = address + 1;
}

QString LanguageName(int index) {
    // The index must be from 0 to LanguageCount - 1; it is not checked.
    return QString::fromUtf16(LanguageNames[index]);
}

int LanguageOffsetOf(const QString& name) {
    for (int i = 0; i < LanguageCount; ++i) {
        // The comparison is case-sensitive, so "english" falls through to offset 0.
        if (name == LanguageName(i))
            return 1000 * i;
    }
    return 0;
}

TIniWindowSettings ReadIniFile() {
    // One pass over the file; every setting is then looked up in memory.
    const TIniFile::TValues ini = TIniFile(QString::fromLatin1(IniFileName)).ReadAll();
    const auto read = [&ini](const char* section, const char* key, const char* defaultValue) {
        return ini.ReadString(QString::fromLatin1(section), QString::fromLatin1(key),
                              QString::fromLatin1(defaultValue));
    };

    // Earlier versions offered the program's own folder as the default and
    // stored it with "Save as Default"; antenna files do not go among the
    // program's data files, so such a profile starts in the documents folder.
    const QString antennaFiles = read("GENERAL", "Antenna Files", "");
    // When the folder is rejected, Param.AntennaDir keeps its earlier value.
    if (!antennaFiles.isEmpty() && QDir(antennaFiles).exists() && !IsProgramFolder(antennaFiles))
        Param.AntennaDir = antennaFiles;

    const QString port = read("GENERAL", "Port", "USB");
    const QString addressText = read("GENERAL", "Port Address", "000");
    // Only the exact text "USB" selects USB; any other text selects a parallel port, type 2 for
    // "LPT2" and type 1 otherwise.
    if (port == QLatin1String("USB")) {
        SetPort(3, 0);
    } else {
        const bool lpt2 = port == QLatin1String("LPT2");
        int address = 0;
        // The default text "000" parses as 0, so the fallback address applies only to unreadable
        // text, not to a missing key.
        if (!ParseHexAddress(addressText, address))
            address = lpt2 ? 0x278 : 0x378;
        SetPort(lpt2 ? 2 : 1, address);
    }

    LanguageOffset = LanguageOffsetOf(read("PREFERENCES", "Language", "English"));
    UseQtTranslations(LanguageOffset);
    // Hints are turned off only by the exact text "Inactive".
    SetApplicationShowHints(read("PREFERENCES", "Popup Help", "Active") !=
                            QLatin1String("Inactive"));

    TIniWindowSettings settings;
    const QString resolution = read("PREFERENCES", "3D Resolution", "Medium");
    // "High" gives step 5 and "Low" gives 20; any other text gives 10.
    settings.Step3D = resolution == QLatin1String("High")  ? 5
                      : resolution == QLatin1String("Low") ? 20
                                                           : 10;
    settings.DrawMode3D =
        read("PREFERENCES", "3D DrawMode", "Surfaces") == QLatin1String("Lines") ? 1 : 2;
    const QString zero = read("PREFERENCES", "2D Zero Position", "Top");
    settings.ZeroAt = zero == QLatin1String("Left")     ? cLeft
                      : zero == QLatin1String("Bottom") ? cBottom
                      : zero == QLatin1String("Right")  ? cRight
                                                        : cTop;
    settings.PatternMarks =
        read("PREFERENCES", PatternMarksKey, "Hidden") == QLatin1String(PatternMarksShownValue);
    RevolutionsPerAcquisition = RevolutionsFromText(read("PREFERENCES", RevolutionsKey, "1"));
    settings.SpreadBand = SpreadBandFromText(read("PREFERENCES", SpreadBandKey, "Min-Max"));
    // Only the exact text "Hidden" hides the legend, whereas pattern marks show only for the exact
    // shown value.
    settings.Legend = read("PREFERENCES", LegendKey, "Shown") != QLatin1String("Hidden");
    settings.WindowPlacement = read(WindowSection, WindowPlacementKey, "");

    // The keys run from "File 0" to "File 3"; a missing key leaves an empty entry.
    for (int i = 0; i < RecentFileCount; ++i)
        settings.RecentFiles[i] = ini.ReadString(QStringLiteral("RECENT FILE LIST"),
                                                 QStringLiteral("File %1").arg(i), QString());
    return settings;
}

bool WriteIniString(const QString& section, const QString& key, const QString& value) {
    return WriteIniStrings(section, {{key, value}});
}

bool WriteIniStrings(const QString& section,
                     const std::vector<std::pair<QString, QString>>& values) {
    // The bare file name is resolved against the profile folder each time.
    TIniFile ini(QString::fromLatin1(IniFileName));
    if (ini.WriteStrings(section, values))
        return true;
    // The message names the full path of the file.
    MessageBox(Text(801).arg(ini.FileName()), QGuiApplication::applicationDisplayName(),
               MB_OK | MB_ICONERROR);
    return false;
}

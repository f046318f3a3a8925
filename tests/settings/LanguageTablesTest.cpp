#include "analysis/GainLines.h"
#include "platform/StringTable.h"
#include "platform/Textes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

StringTable Table(const char* language) {
    QFile file(QStringLiteral(":/strings/%1.txt").arg(QLatin1String(language)));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << language;
    return ParseStringTable(file.readAll());
}

std::set<int> Numbers(const StringTable& table) {
    const QList<int> keys = table.keys();
    return {keys.begin(), keys.end()};
}

struct Language {
    const char* file;
    int offset;
    // Texts spelled as in English in this language, beyond those every
    // language shares (view names, units, abbreviations, the web address).
    std::set<int> alike;
};

const Language Translations[] = {
    {"fr", 1000, {80, 126, 148, 162, 181, 191, 192, 306, 550, 606, 620}},
    {"es", 2000, {188, 341, 514, 800}},
    {"it", 3000, {1, 148, 180, 188, 800}},
    {"pt", 4000, {148, 514, 800}},
};

// Texts that read as in English in every language.
const std::set<int> Untranslated = {119, 125, 145, 146, 411};
const std::set<int> AlikeEverywhere = {41,  42,  43,  128, 150, 151, 152,
                                       153, 154, 159, 178, 179, 347, 541};

} // namespace

TEST(LanguageTables, EveryLanguageHoldsTheEnglishNumbersTranslated) {
    const StringTable english = Table("en");
    ASSERT_GT(english.size(), 190);
    for (const Language& language : Translations) {
        const StringTable table = Table(language.file);
        EXPECT_EQ(Numbers(table), Numbers(english)) << language.file;
        for (auto it = english.begin(); it != english.end(); ++it) {
            const int n = it.key();
            const bool alike =
                AlikeEverywhere.count(n) || language.alike.count(n) || n == 123 || n == 409;
            if (Untranslated.count(n)) {
                EXPECT_EQ(table.value(n), it.value()) << language.file << " " << n;
            } else if (!alike) {
                EXPECT_NE(table.value(n), it.value()) << language.file << " " << n;
            }
        }
    }
}

TEST(LanguageTables, HelpFilesVersionsAndTextFilters) {
    const struct {
        int id;
        const char* text;
    } texts[] = {
        {123, "AAHelp0.HLP"},
        {1123, "AAHelp1.HLP"},
        {2123, "AAHelp2.HLP"},
        {3123, "AAHelpI.HLP"},
        {4123, "AAHelpP.HLP"},
        {1126, "Version 1.3"},
        {2126, "Versión 1.3"},
        {3126, "Versione 1.3"},
        {4126, "Versão 1.3"},
        {1409, "ORBITSCAN(*.txt)|*.txt|Tous(*.*)|*.*"},
        {1121, "ORBITSCAN(*.Ant)|*.Ant|Tous(*.*)|*.*"},
        {2121, "ORBITSCAN(*.Ant)|*.Ant|Todos(*.*)|*.*"},
        {3121, "ORBITSCAN(*.Ant)|*.Ant|Tutti(*.*)|*.*"},
        {4121, "ORBITSCAN(*.Ant)|*.Ant|Todos(*.*)|*.*"},
        {3409, "ORBITSCAN(*.txt)|*.txt|Tutti(*.*)|*.*"},
        {4411, "USB"},
        {2119, "ORBITSCAN"},
    };
    for (const auto& t : texts)
        EXPECT_EQ(LoadString(t.id), QString::fromUtf8(t.text)) << t.id;
}

// One term for one thing in a language, and never one word for two things
// that stand side by side.
TEST(LanguageTables, EachThingHasOneTermAndEachTermOneThing) {
    const struct {
        int offset;
        std::vector<int> texts;
        const char* term;
    } terms[] = {
        // Front-to-back in both of its forms.
        {2000, {93, 94}, "delante-atrás"},
        // The beamwidth; "Apertura" is the horn's mouth.
        {3000, {88, 89, 90, 163, 215}, "Larghezza del fascio"},
        {3000, {552, 553}, "Apertura"},
        // The fit of a curve; "adattamento" is the match of an impedance.
        {3000, {569}, "approssimazione"},
    };
    for (const auto& t : terms) {
        for (const int n : t.texts)
            EXPECT_TRUE(TextAt(t.offset, n).contains(QString::fromUtf8(t.term)))
                << t.offset + n << " " << TextAt(t.offset, n).toStdString();
    }
    // The Averaging group stands in Preferences beside the 3D resolution
    // "Medium".
    for (int offset = 0; offset <= 4000; offset += 1000)
        EXPECT_NE(TextAt(offset, 570), TextAt(offset, 133)) << offset;
}

// A label and its value are parted as the language writes it: French puts a
// space before the colon.
TEST(LanguageTables, ALabelAndItsValueArePartedAsTheLanguageWrites) {
    QLocale::setDefault(QLocale::c());
    TPlaneGain gain;
    gain.GainDbi = PatternFigure::Exact(16.0);
    const char* expected[] = {"Gain (dBi): 16.00", "Gain (dBi) : 16.00", "Ganancia (dBi): 16.00",
                              "Guadagno (dBi): 16.00", "Ganho (dBi): 16.00"};
    for (int language = 0; language < 5; ++language) {
        LanguageOffset = 1000 * language;
        EXPECT_EQ(GainLines(gain, {}).value(0), QString::fromUtf8(expected[language]));
    }
    LanguageOffset = 0;
}

TEST(LanguageTables, EachLanguagesHelpFileIsInTheProgramFolder) {
    const QDir programFolder(qEnvironmentVariable("ORBITSCAN_BIN_DIR"));
    for (int offset = 0; offset <= 4000; offset += 1000) {
        const QString name = TextAt(offset, 123);
        QFile help(programFolder.filePath(name));
        ASSERT_TRUE(help.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray html = help.readAll();
        for (const char* anchor : {"1", "30", "55", "65", "70", "75", "80", "85", "90"})
            EXPECT_TRUE(html.contains(QByteArray("<a name=\"") + anchor + "\">"))
                << name.toStdString() << " " << anchor;
    }
}

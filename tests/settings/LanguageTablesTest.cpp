#include "platform/StringTable.h"
#include "platform/Textes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <set>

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
    {"es", 2000, {188, 341, 514}},
    {"it", 3000, {1, 148, 180, 188}},
    {"pt", 4000, {148, 514}},
};

// Texts that read as in English in every language.
const std::set<int> Untranslated = {119, 121, 125, 145, 146, 411};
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
        {3409, "ORBITSCAN(*.txt)|*.txt|Tutti(*.*)|*.*"},
        {4411, "USB"},
        {2119, "ORBITSCAN"},
    };
    for (const auto& t : texts)
        EXPECT_EQ(LoadString(t.id), QString::fromUtf8(t.text)) << t.id;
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

/*
 * Tests the antenna catalogue TAntennaTypes against a reference, OneLookupEach, that reads every
 * text with its own TIniFile lookup. Each test writes catalogue bytes into a temporary folder,
 * builds a catalogue from that path, and compares its type names, the entry a type name matches
 * and the description of that entry. The cases cover letter case, repeated sections and keys,
 * section names that only resemble numbers, the language of the interface, damaged or huge files,
 * and a count at the int limit.
 */
#include "settings/AntennaTypes.h"
#include "platform/Textes.h"
#include "settings/IniFile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Every test gets its own temporary folder, and Write always uses the same file name in it, so a
// second Write in one test replaces the first file.
class AntennaTypesTest : public ::testing::Test {
protected:
    // A failed open is recorded as a non-fatal expectation, and the path is still returned, so the
    // test goes on with whatever file is there.
    QString Write(const QByteArray& bytes) const {
        const QString path = QDir(folder.path()).filePath(QStringLiteral("Ant_Typ.Txt"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // QTemporaryDir removes the folder and its files when the fixture is destroyed.
    QTemporaryDir folder;
};

// What the catalogue gives when every text is read from the file by itself,
// one profile-file lookup each, as the reading rules say.
struct OneLookupEach {
    explicit OneLookupEach(const QString& path) : ini(path) {}

    // QString::toInt gives 0 for text that is no number, so a count of "two" lists no entries, and
    // a negative count such as -3 never enters the loops that use it.
    int Count() const {
        return ini.ReadString(QStringLiteral("GENERAL"), QStringLiteral("Number of Antenna"), {})
            .toInt();
    }
    QString TextOf(int entry, const char* key) const {
        return ini.ReadString(QString::number(entry), QLatin1String(key), {});
    }
    // Count is read again on every pass of the loop, and a later match replaces an earlier one, so
    // the last matching entry wins. In the third catalogue only the first [2] counts, so entry 2
    // is "First" and entry 4 is "first": Match("first") gives 4.
    int Match(const QString& type) const {
        int matched = 0;
        for (int entry = 1; entry <= Count(); ++entry) {
            if (TextOf(entry, "Type English").compare(type, Qt::CaseInsensitive) == 0)
                matched = entry;
        }
        return matched;
    }
    // Each label number is passed to Text, and the line is added only when the entry's text for
    // that key is not empty.
    QString Description(int entry) const {
        const std::pair<const char*, int> lines[] = {{"Model Number", 165},
                                                     {"Operating Frequency", 167},
                                                     {"Polarization", 360},
                                                     {"Connector type", 361}};
        QString text;
        for (const auto& [key, label] : lines) {
            if (!TextOf(entry, key).isEmpty())
                text += Text(label) + TextOf(entry, key) + QStringLiteral("\r\n");
        }
        // Entry 0 stands for no match, so the result is empty even when a section named [0] holds
        // texts.
        return entry ? text : QString();
    }

    TIniFile ini;
};

TEST_F(AntennaTypesTest, OnePassGivesWhatOneLookupPerTextGives) {
    const QByteArray catalogues[] = {
        // The shipped form.
        "[GENERAL]\r\nNumber of Antenna=2\r\n[1]\r\nType English=Horn\r\nModel Number=H-1\r\n"
        "Operating Frequency=10 GHz\r\nPolarization=Linear\r\nConnector type=SMA\r\n"
        "[2]\r\nType English=Wire\r\nPolarization=Linear\r\n",
        // Names in any letter case, blanks around them, keys before any section.
        "Type English=Nowhere\n[ general ]\nNUMBER OF ANTENNA = 3 \n[3]\ntype english= Dish \n"
        "[1]\nTYPE ENGLISH=Horn\nmodel number=M\n",
        // A section twice, a key twice: the first line that matches counts.
        "[GENERAL]\nNumber of Antenna=4\n[2]\nType English=First\n[GENERAL]\n"
        "Number of Antenna=1\n[2]\nType English=Second\nPolarization=P\n[4]\n"
        "Type English=first\n",
        // Sections that only look like entry numbers, and entries without a name.
        "[GENERAL]\nNumber of Antenna=5\n[01]\nType English=Zero\n[+2]\nType English=Plus\n"
        "[3 ]\nModel Number=Three\n[5]\nPolarization=Five\n",
        // A count that is no number, or negative.
        "[GENERAL]\nNumber of Antenna=two\n[1]\nType English=Horn\n",
        "[GENERAL]\nNumber of Antenna=-3\n[1]\nType English=Horn\n",
    };
    // SCOPED_TRACE prints the catalogue bytes with any failure in this pass.
    for (const QByteArray& bytes : catalogues) {
        SCOPED_TRACE(bytes.constData());
        const QString path = Write(bytes);
        const OneLookupEach reference(path);
        const TAntennaTypes catalogue(path);

        QStringList names;
        for (int entry = 1; entry <= reference.Count(); ++entry)
            names << reference.TextOf(entry, "Type English");
        EXPECT_EQ(catalogue.TypeNames(0), names);
        // Besides the listed names, the probes are the empty name (entries with no name), a name
        // in another letter case, a lower-case name that matches two entries in the third
        // catalogue, and a name found nowhere.
        for (const QString& type : names + QStringList{"", "DISH", "first", "Unknown"}) {
            EXPECT_EQ(catalogue.Match(type, 0), reference.Match(type)) << type.toStdString();
            EXPECT_EQ(catalogue.Description(catalogue.Match(type, 0)),
                      reference.Description(reference.Match(type)));
        }
    }
}

// Each offset of a thousand selects one language's "Type" key; at 5000 this file has no such key,
// and the English name is expected instead. Matching compares the upper-cased name without regard
// to case, and only against the selected language, so "Horn" finds nothing at offset 1000.
TEST_F(AntennaTypesTest, TheNamesFollowTheLanguageOfTheInterface) {
    const QString path = Write(
        "[GENERAL]\r\nNumber of Antenna=1\r\n[1]\r\nType English=Horn\r\nType French=Cornet\r\n"
        "Type Spanish=Bocina\r\nType Italian=Tromba\r\nType Portuguese=Corneta\r\n");
    const TAntennaTypes catalogue(path);
    const struct {
        int offset;
        const char* name;
    } languages[] = {{0, "Horn"},      {1000, "Cornet"},  {2000, "Bocina"},
                     {3000, "Tromba"}, {4000, "Corneta"}, {5000, "Horn"}};
    for (const auto& l : languages) {
        EXPECT_EQ(catalogue.TypeNames(l.offset), QStringList{l.name}) << l.offset;
        EXPECT_EQ(catalogue.Match(QString::fromLatin1(l.name).toUpper(), l.offset), 1);
    }
    EXPECT_EQ(catalogue.Match(QStringLiteral("Horn"), 1000), 0);
}

// Damaged catalogues give what they hold, or nothing, at once.
TEST_F(AntennaTypesTest, DamagedCataloguesGiveWhatTheyHoldOrNothing) {
    // A fixed seed makes the 64 KiB of garbage the same bytes on every run, from the high byte of
    // each generator state.
    QByteArray garbage(64 * 1024, '\0');
    quint32 state = 12345;
    for (char& byte : garbage) {
        state = state * 1103515245 + 12345;
        byte = static_cast<char>(state >> 24);
    }
    // Four MiB of 'x' with no line end, used both before a catalogue and as a name.
    const QByteArray hugeLine(4 * 1024 * 1024, 'x');
    const struct {
        const char* what;
        QByteArray bytes;
        QStringList names;
    } cases[] = {
        {"missing file", {}, {}},
        {"truncated in a name",
         "[GENERAL]\r\nNumber of Antenna=2\r\n[1]\r\nType English=Ho",
         {"Ho", ""}},
        {"truncated in a section name", "[GENERAL]\r\nNumber of Antenna=2\r\n[1", {"", ""}},
        {"binary garbage", garbage, {}},
        {"garbage after the catalogue",
         "[GENERAL]\nNumber of Antenna=1\n[1]\nType English=Horn\n" + garbage,
         {"Horn"}},
        {"a line of megabytes before the catalogue",
         hugeLine + "\n[GENERAL]\nNumber of Antenna=1\n[1]\nType English=Horn\n",
         {"Horn"}},
        {"a name of megabytes",
         "[GENERAL]\nNumber of Antenna=1\n[1]\nType English=" + hugeLine,
         {QString(1023, u'x')}},
        {"bytes the code page leaves undefined, and NUL",
         QByteArray("[GENERAL]\nNumber of Antenna=1\n[1]\nType English=C\x81\x8D\x8F\x90\x9D") +
             '\0' + "!\n",
         {QString::fromUtf16(u"C\u0081\u008D\u008F\u0090\u009D") + QChar(0) + u'!'}},
    };
    // The file is removed first, so the case with no bytes really has no file to read.
    for (const auto& c : cases) {
        const QString path = QDir(folder.path()).filePath(QStringLiteral("Ant_Typ.Txt"));
        QFile::remove(path);
        if (!c.bytes.isEmpty())
            Write(c.bytes);
        const TAntennaTypes catalogue(path);
        EXPECT_EQ(catalogue.TypeNames(0), c.names) << c.what;
        // In each case, a name the file does not hold matches entry 0.
        EXPECT_EQ(catalogue.Match(QStringLiteral("Unknown"), 0), 0) << c.what;
    }
}

// A count of 2147483647 (the int maximum) lists only MaxListedTypes names, of which entry 2 is
// empty because the file has no [2]. Match still reaches entry 2147483647, while a section number
// beyond the int range is never reached.
TEST_F(AntennaTypesTest, AHugeCountListsAtMostTheLimitAndStillMatchesItsLastEntry) {
    const TAntennaTypes catalogue(Write("[GENERAL]\nNumber of Antenna=2147483647\n"
                                        "[1]\nType English=Horn\n"
                                        "[2147483647]\nType English=Last\nPolarization=Linear\n"
                                        "[4294967297]\nType English=Beyond\n"));
    const QStringList names = catalogue.TypeNames(0);
    ASSERT_EQ(names.size(), TAntennaTypes::MaxListedTypes);
    EXPECT_EQ(names[0], "Horn");
    EXPECT_EQ(names[1], "");
    EXPECT_EQ(catalogue.Match(QStringLiteral("last"), 0), 2147483647);
    // Entry 2147483647 holds only a polarization, so its description is that one label line ending
    // in CR LF.
    EXPECT_EQ(catalogue.Description(2147483647), Text(360) + "Linear\r\n");
    // Every entry the file lacks has an empty name: the last of them matches.
    EXPECT_EQ(catalogue.Match(QString(), 0), 2147483646);
    EXPECT_EQ(catalogue.Match(QStringLiteral("Beyond"), 0), 0);
}

} // namespace

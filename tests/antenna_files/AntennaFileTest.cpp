/*
 * Checks the binary antenna file against fixture files: a save must match known-1.2.ant byte for
 * byte, files of versions 1.0 and 0.5 must load and then save in the current layout, and damaged
 * or foreign files must stop with a result code. Each test writes its input into a temporary
 * folder through Load, which resets the shared record loaded before reading it, and uses messages
 * to see whether a load showed a message box. Strings in the file carry a two-byte count in front,
 * so patching a count or a string at a known offset damages one field.
 */
#include "TestFiles.h"

#include "antenna/AntennaFile.h"
#include "platform/MessageBox.h"
#include "platform/Textes.h"

#include <QBuffer>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

// Offsets in known-1.2.ant: the type string after the 29-byte magic, plane 1
// after the four texts, its attenuation string "10" after its date string.
constexpr int TypeAt = 29;
constexpr int AttenuationAt = 94;
constexpr int Plane1LevelsAt = 98;
constexpr int Plane1MspAt = 1550;

// Overwrites bytes from at onward without changing the length, so swapping one two-byte count for
// another leaves every later offset where it was.
QByteArray Patched(QByteArray bytes, int at, const QByteArray& with) {
    bytes.replace(at, with.size(), with);
    return bytes;
}

// Encodes count as the two-byte little-endian length that comes before each string; Count(-1)
// gives the two bytes the reader takes as position 65535 in the damage cases below.
QByteArray Count(qint16 count) {
    QByteArray bytes(2, '\0');
    qToLittleEndian(count, bytes.data());
    return bytes;
}

class AntennaFile : public ::testing::Test {
protected:
    // Loads bytes as a file into a record reset for slot.
    int Load(const QByteArray& bytes, int slot = 2) {
        const QString path = folder.File(QStringLiteral("in.ant"));
        WriteBytes(path, bytes);
        loaded = ResetFor(slot);
        return loaded.LoadFromFile(path);
    }

    // Keeps the C locale for each test, so attenuation strings read with a point unless a test
    // sets another locale.
    ScopedLocale point{QLocale::c()};
    MessageRecorder messages;
    TempFolder folder;
    TAntenna loaded;
};

} // namespace

TEST_F(AntennaFile, WritesTheLayoutByteForByte) {
    TAntenna known = KnownAntenna();
    known.Modified = true;
    const QString path = folder.File(QStringLiteral("known.ant"));
    ASSERT_EQ(SaveAntennaFile(&known, path), FileOk);
    EXPECT_EQ(ReadBytes(path), Fixture(QStringLiteral("known-1.2.ant")));
    EXPECT_FALSE(known.Modified);
    EXPECT_FALSE(known.Untitled);
}

TEST_F(AntennaFile, RoundTripGivesBackAllEightPlanesAndTheTexts) {
    TAntenna known = KnownAntenna();
    known.Comments = QStringLiteral("First\r\nSecond");
    // Selected is set only to show it is not stored: after loading, every plan is neither visible
    // nor selected.
    known.Plans[3].Selected = true;
    const QString path = folder.File(QStringLiteral("round.ant"));
    ASSERT_EQ(SaveAntennaFile(&known, path), FileOk);

    loaded = ResetFor(2);
    ASSERT_EQ(loaded.LoadFromFile(path), FileOk);
    ExpectSameStoredFields(loaded, known);
    EXPECT_EQ(loaded.FileName, path);
    EXPECT_FALSE(loaded.Untitled);
    EXPECT_FALSE(loaded.ReadOnly);
    EXPECT_FALSE(loaded.Empty);
    EXPECT_EQ(loaded.PlanCount, 3);
    EXPECT_FALSE(loaded.EHPlanes) << "three patterns make a phased-array antenna";
    for (const TPlan& plan : loaded.Plans)
        EXPECT_FALSE(plan.Visible || plan.Selected);
    EXPECT_TRUE(messages.Messages().isEmpty());
}

TEST_F(AntennaFile, Version10LoadsTwoPlanesAndSavesAsCurrentVersion) {
    ASSERT_EQ(Load(Fixture(QStringLiteral("old-1.0.ant")), 3), FileOk);
    EXPECT_EQ(loaded.AntennaType, QStringLiteral("Dipole"));
    EXPECT_EQ(loaded.Description, QStringLiteral("Half wave"));
    EXPECT_EQ(loaded.Comments, QStringLiteral("First\r\nSecond"));
    EXPECT_EQ(loaded.PlanCount, 2);
    EXPECT_TRUE(loaded.EHPlanes);
    EXPECT_EQ(loaded.Plans[1].Data[29], -14.5f);
    EXPECT_EQ(loaded.Plans[2].Attenuation, 2.0f);
    EXPECT_EQ(loaded.Plans[2].HalfPower2, 350.5f);
    for (int p = 3; p <= PlaneCount; ++p)
        EXPECT_TRUE(loaded.Plans[p].Empty && loaded.Plans[p].MSL == -30.0f) << p;
    EXPECT_FALSE(loaded.Modified);

    const QString saved = folder.File(QStringLiteral("saved.ant"));
    ASSERT_EQ(SaveAntennaFile(&loaded, saved), FileOk);
    // A QBuffer over the saved bytes lets the test check that ReadAntennaStream stops exactly at
    // the end of the data.
    QBuffer buffer;
    buffer.setData(ReadBytes(saved));
    buffer.open(QIODevice::ReadOnly);
    // The count 27 and the current magic open the saved file, so the 1.0 file was written out in
    // the current version.
    EXPECT_TRUE(buffer.data().startsWith(QByteArray("\x1b\0", 2) + CurrentFileMagic));
    TAntenna again = ResetFor(3);
    ASSERT_EQ(ReadAntennaStream(again, buffer), FileOk);
    EXPECT_TRUE(buffer.atEnd()) << "eight plane records and nothing more";
    ExpectSameStoredFields(again, loaded);
}

TEST_F(AntennaFile, Version05ShowsTheConversionNoticeAndHasNoDescription) {
    ASSERT_EQ(Load(Fixture(QStringLiteral("old-0.5.ant"))), FileOk);
    // A 0.5 file shows exactly one warning and still loads; the other tests expect no message at
    // all.
    ASSERT_EQ(messages.Messages().size(), 1);
    EXPECT_EQ(messages.Messages()[0].text, Text(263));
    EXPECT_EQ(messages.Messages()[0].caption, Text(250));
    EXPECT_EQ(messages.Messages()[0].flags, unsigned{MB_OK | MB_ICONWARNING});
    EXPECT_EQ(loaded.AntennaType, QStringLiteral("Yagi"));
    EXPECT_TRUE(loaded.Description.isEmpty());
    EXPECT_EQ(loaded.Author, QStringLiteral("Old author"));
    EXPECT_EQ(loaded.Comments, QStringLiteral("Old comments"));
    EXPECT_EQ(loaded.Plans[2].Data[100], -3.0f);
    EXPECT_FALSE(loaded.Modified);
}

TEST_F(AntennaFile, MagicIsComparedIgnoringCase) {
    // Offset 2 is just past the two-byte count, so the whole magic is replaced by its upper-case
    // form.
    const QByteArray upper = Patched(Fixture(QStringLiteral("known-1.2.ant")), 2,
                                     QByteArray(CurrentFileMagic).toUpper());
    ASSERT_EQ(Load(upper), FileOk);
    ExpectSameStoredFields(loaded, KnownAntenna());
}

TEST_F(AntennaFile, DamagedFilesGiveTheirResultWithoutReadingOn) {
    const QByteArray known = Fixture(QStringLiteral("known-1.2.ant"));
    // The first four cases fail before any magic is matched and give FileNotAntenna; once the
    // magic matches, any later damage gives FileFormatError.
    const struct {
        const char* what;
        QByteArray bytes;
        int result;
    } cases[] = {
        {"unknown magic", Patched(known, 28, "3"), FileNotAntenna},
        {"empty file", {}, FileNotAntenna},
        {"first string longer than the file", Count(40) + "Kor-Wave", FileNotAntenna},
        {"negative first count", Count(-27) + CurrentFileMagic, FileNotAntenna},
        // An antenna file that is damaged is found all the same.
        {"ends inside the type", known.left(TypeAt + 4), FileFormatError},
        {"ends inside plane 1's levels", known.left(Plane1LevelsAt + 101), FileFormatError},
        {"ends one byte early", known.chopped(1), FileFormatError},
        {"negative count", Patched(known, TypeAt, Count(-6)), FileFormatError},
        {"count past the end", Patched(known, TypeAt, Count(30000)), FileFormatError},
        {"position 360", Patched(known, Plane1MspAt, Count(360)), FileFormatError},
        {"position 65535", Patched(known, Plane1MspAt, Count(-1)), FileFormatError},
    };
    // Offset 28 is the last byte of the magic (count at 0 and 1, magic at 2 to 28). Count(40)
    // claims 40 bytes where only 8 follow, Count(30000) a type longer than the file, and position
    // 360 is refused like 65535. No case may show a message box: a damaged file fails with its
    // code alone.
    for (const auto& c : cases) {
        EXPECT_EQ(Load(c.bytes), c.result) << c.what;
        EXPECT_TRUE(messages.Messages().isEmpty()) << c.what;
    }
    // A missing file and the folder itself both give FileReadError rather than a format result.
    for (const QString& unreadable : {folder.File(QStringLiteral("missing.ant")), folder.Path()}) {
        loaded = ResetFor(2);
        EXPECT_EQ(loaded.LoadFromFile(unreadable), FileReadError) << unreadable.toStdString();
    }
}

TEST_F(AntennaFile, AttenuationTextIsALocaleNumberOrEmpty) {
    const QByteArray known = Fixture(QStringLiteral("known-1.2.ant"));
    // AttenuationAt holds the count 2 and the two bytes of "10"; replacing those four bytes with
    // Count(0) leaves an empty string, read as 0. Later strings move back two bytes, which their
    // counts absorb.
    QByteArray empty = known;
    empty.replace(AttenuationAt, 4, Count(0));
    ASSERT_EQ(Load(empty), FileOk);
    EXPECT_EQ(loaded.Plans[1].Attenuation, 0.0f);

    // AttenuationAt + 2 is the text itself, so "10" becomes "ab" and the load is abandoned after
    // one error box naming that text.
    EXPECT_EQ(Load(Patched(known, AttenuationAt + 2, "ab")), FileLoadAbandoned);
    ASSERT_EQ(messages.Messages().size(), 1);
    EXPECT_EQ(messages.Messages()[0].text,
              QStringLiteral("'ab' is not a valid floating point value"));
    EXPECT_EQ(messages.Messages()[0].flags, unsigned{MB_OK | MB_ICONERROR});

    QByteArray comma = known;
    // Plane 1's "10" becomes the three-byte "2,5", then the first "2.5" string left, plane 2's
    // attenuation as the expectations show, becomes "0,5". The C locale refuses the comma; French
    // reads both.
    comma.replace(AttenuationAt, 4, Count(3) + "2,5");
    comma.replace(comma.indexOf(Count(3) + "2.5"), 5, Count(3) + "0,5");
    EXPECT_EQ(Load(comma), FileLoadAbandoned) << "a comma on a point-separator system";
    ScopedLocale french{QLocale(QLocale::French)};
    ASSERT_EQ(Load(comma), FileOk);
    EXPECT_EQ(loaded.Plans[1].Attenuation, 2.5f);
    EXPECT_EQ(loaded.Plans[2].Attenuation, 0.5f);
}

// The attenuation text of every plane record is ASCII in every locale, with
// only the decimal separator taken from it (a point where code page 1252 has
// no room for the locale's own), and reads back on the same system.
TEST_F(AntennaFile, AttenuationTextReadsBackInEveryLocale) {
    TAntenna known = KnownAntenna();
    known.Plans[1].Attenuation = -2.5f;
    known.Plans[2].Attenuation = 1e-5f;
    const QString path = folder.File(QStringLiteral("locale.ant"));
    for (const QLocale& l : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript,
                                                     QLocale::AnyTerritory)) {
        ScopedLocale locale{l};
        const std::string name = l.name().toStdString();
        // A locale whose decimal point is a comma must write a comma; every other locale is
        // expected to write a point.
        const QByteArray separator = l.decimalPoint() == u"," ? "," : ".";
        ASSERT_EQ(SaveAntennaFile(&known, path), FileOk) << name;
        const QByteArray bytes = ReadBytes(path);
        EXPECT_TRUE(bytes.contains(Count(4) + "-2" + separator + "5")) << name;
        // 1e-5f is written with fifteen significant digits, "9.99999974737875e-06", twenty
        // characters with the separator, so the count is 20; "-2.5" needs 4.
        EXPECT_TRUE(bytes.contains(Count(20) + "9" + separator + "99999974737875e-06")) << name;
        loaded = ResetFor(2);
        ASSERT_EQ(loaded.LoadFromFile(path), FileOk) << name;
        EXPECT_EQ(loaded.Plans[1].Attenuation, -2.5f) << name;
        EXPECT_EQ(loaded.Plans[2].Attenuation, 1e-5f) << name;
    }
    EXPECT_TRUE(messages.Messages().isEmpty());
}

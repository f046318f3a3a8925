/*
 * Opens antenna files through OpenAntennaFile in a full main window. The tests check which slot
 * receives the file, what is selected and shown, the last message in asked, and that the wait
 * cursor is gone afterwards. The fixture's ScopedLocale gives these tests the C locale.
 */
#include "../main/MainWindowFixture.h"
#include "TestFiles.h"

#include "graph/Tkwlabel.h"
#include "main/OpenAntennaFile.h"
#include "main/TabControl.h"
#include "platform/Textes.h"

#include <QApplication>

namespace {

class OpenAntennaFileWindow : public MainWindowFixture {
protected:
    ScopedLocale point{QLocale::c()};
};

} // namespace

TEST_F(OpenAntennaFileWindow, MultiPatternFileGoesToFolder5AndShowsItsPatterns) {
    TFrm_Main& w = Window();
    w.SelectAntenne(2);
    TAntenna* const folder1 = w.Slots[2];
    // A selected plane in the slot that was open shows that loading the file elsewhere clears the
    // selection there.
    folder1->Plans[1].Selected = true;
    const QString path = programFolder.filePath(QStringLiteral("array.ant"));
    WriteBytes(path, Fixture(QStringLiteral("known-1.2.ant")));

    OpenAntennaFile(path, 2);
    EXPECT_EQ(w.Slots[2], folder1);
    EXPECT_FALSE(folder1->Plans[1].Selected) << "the selection is cleared";
    EXPECT_EQ(w.Slots[6]->FileName, path);
    EXPECT_EQ(w.SelectedSlot, 6);
    EXPECT_EQ(w.Tab_Ant->TabIndex(), 2);
    for (int p = 1; p <= PlaneCount; ++p)
        EXPECT_EQ(w.Slots[6]->Plans[p].Visible, p == 1 || p == 2 || p == 5) << p;
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back(), path + QStringLiteral("\r\r") + Text(265));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the hourglass is gone";
}

TEST_F(OpenAntennaFileWindow, FileThatCannotBeReadLeavesEverySlotAndSaysWhy) {
    TFrm_Main& w = Window();
    w.SelectAntenne(3);
    // Copies the slot pointers so that each case can check no slot was replaced.
    const OneBasedArray<TAntenna*, SlotCount> before = w.Slots;
    // Plane 1's maximum position, a 16-bit value, set to 400 degrees.
    QByteArray outOfRange = Fixture(QStringLiteral("known-1.2.ant"));
    // 0x90 0x01 read little-endian is 0x0190, which is 400.
    outOfRange.replace(1550, 2, QByteArray("\x90\x01", 2));
    const QString damaged = programFolder.filePath(QStringLiteral("damaged.ant"));
    WriteBytes(damaged, outOfRange);
    const struct {
        QString file;
        int message;
        QString reason;
    } cases[] = {
        {programFolder.filePath(QStringLiteral("missing.ant")), 260, {}},
        {damaged, 267,
         QStringLiteral(
             "\nPattern 1: the position of the maximum, 400, is out of range (0 to 359).")},
    };
    for (const auto& c : cases) {
        OpenAntennaFile(c.file, 3);
        for (int slot = 1; slot <= SlotCount; ++slot)
            EXPECT_EQ(w.Slots[slot], before[slot]) << slot;
        EXPECT_EQ(w.SelectedSlot, 3);
        ASSERT_FALSE(asked.empty());
        // The missing file gives message 260 alone; the damaged one adds a line naming the
        // out-of-range value.
        EXPECT_EQ(asked.back(), c.file + u'\r' + Text(c.message) + c.reason);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

// The data table's cursor cells read the level under a cursor: where it lies
// above full scale (pattern 1 of the fixture at 40 and 200 degrees), the cell
// says there is no level to give rather than a number of 31 digits.
TEST_F(OpenAntennaFileWindow, CursorCellsShowNoLevelAboveFullScale) {
    TFrm_Main& w = Window();
    w.SelectAntenne(2);
    const QString path = programFolder.filePath(QStringLiteral("damaged.ant"));
    WriteBytes(path, Fixture(QStringLiteral("above-full-scale.ant")));
    OpenAntennaFile(path, 2);
    ASSERT_EQ(w.Slots[2]->FileName, path);
    Kwlabel* const e = w.Lab_Ant_Data[1][1][1];
    Kwlabel* const h = w.Lab_Ant_Data[1][2][1];
    const struct {
        float angle;
        QString e;
    } cases[] = {{40.0f, "-"}, {200.0f, "-"}, {39.5f, "-"}, {30.0f, "-12.0"}};
    for (const auto& c : cases) {
        w.UpdateCursorData(1, c.angle);
        EXPECT_EQ(e->text(), c.e) << c.angle;
        // The H cell is expected to show a level at every angle tried.
        EXPECT_NE(h->text(), "-") << c.angle;
    }
}

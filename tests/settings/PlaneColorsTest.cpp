/*
 * Tests the plane colours of the seven antenna slots: their first-run defaults, how they are
 * stored as palette indices under "Antenna 1" to "Antenna 6", how a short or wrong stored row
 * falls back to its defaults, and the two colour dialogs that change them. Folder f in the store
 * and in the dialog matches slot f + 1 in the window, as the expected values show. WithDialog
 * opens a dialog through its menu command and runs the checks from a zero-delay timer, because the
 * command returns only once the dialog closes. THueComboColor's sorting, selection, width limit
 * and drawing are checked apart from the window.
 */
#include "SettingsWindowFixture.h"

#include "settings/ChooseColor.h"
#include "settings/HueComboColor.h"
#include "settings/PlaneColorStore.h"
#include "settings/PopUpChooseColor.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace {

// Rows are slots 1 to 7 and columns are planes; slots 2 to 5 use only two planes, and slot 1 uses
// one.
constexpr TColor FirstRunColors[7][8] = {
    {clWhite},
    {clRed, clBlue},
    {clYellow, clPurple},
    {clAqua, clLime},
    {clFuchsia, clNavy},
    {clRed, clBlue, clYellow, clNavy, clAqua, clLime, clFuchsia, clPurple},
    {clRed, clBlue, clYellow, clNavy, clAqua, clLime, clFuchsia, clPurple},
};

void ExpectFirstRunColors() {
    // Only the planes a slot uses are compared, so the zero-filled tails of the rows are never
    // read.
    for (int slot = 1; slot <= SlotCount; ++slot) {
        for (int plane = 1; plane <= UsedPlaneCount(slot); ++plane)
            EXPECT_EQ(PlaneColor(slot, plane), FirstRunColors[slot - 1][plane - 1])
                << slot << " " << plane;
    }
}

std::vector<TColor> Colors(const THueComboColor& list) {
    std::vector<TColor> colors;
    for (int i = 0; i < list.count(); ++i)
        colors.push_back(list.ItemColor(i));
    return colors;
}

// Runs a colour window as its menu command does; act runs while it is open.
template <class Dialog> void WithDialog(QAction* command, const std::function<void(Dialog&)>& act) {
    // The timer fires once the modal loop started by trigger is running, so the dialog is the
    // active modal widget by then.
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        act(*dialog);
        // Closing here ends the modal loop, which lets trigger return to the test.
        dialog->close();
    });
    command->trigger();
}

} // namespace

TEST_F(SettingsWindowFixture, FirstRunColoursAndAllSixRowsWrittenAtClose) {
    Window();
    ExpectFirstRunColors();
    window.reset();
    QSettings store("Kor-Wave", "ORBITSCAN");
    // Slot 1 is not stored, so six groups hold slots 2 to 7, each with eight keys.
    EXPECT_EQ(store.childGroups().size(), 6);
    for (int folder = 1; folder <= 6; ++folder) {
        store.beginGroup(QStringLiteral("Antenna %1").arg(folder));
        EXPECT_EQ(store.childKeys().size(), 8) << folder;
        // Stored values are 1-based indices into the palette Red, Blue, Yellow, Navy, Aqua, Lime,
        // Fuchsia, Purple. For example, folder 3 stores 2 * 3 - 1 = 5, Aqua, the first colour of
        // slot 4.
        EXPECT_EQ(store.value("Color for Pattern 1").toInt(), folder <= 4 ? 2 * folder - 1 : 1);
        store.endGroup();
    }
}

TEST_F(SettingsWindowFixture, AnIncompleteOrWrongRowGivesThatFolderItsDefaults) {
    {
        QSettings store("Kor-Wave", "ORBITSCAN");
        const auto row = [&store](int folder, std::vector<QVariant> values) {
            store.beginGroup(QStringLiteral("Antenna %1").arg(folder));
            for (std::size_t i = 0; i < values.size(); ++i)
                store.setValue(QStringLiteral("Color for Pattern %1").arg(i + 1), values[i]);
            store.endGroup();
        };
        // Eight values with zeros past the two planes slot 2 uses are accepted, so 8 gives Purple
        // and 7 gives Fuchsia.
        row(1, {8, 7, 0, 0, 0, 0, 0, 0});
        row(2, {8, 7, 6, 5, 4, 3});
        row(3, {8, 9, 0, 0, 0, 0, 0, 0});
        // A text among the values makes the whole of folder 5 fall back to its defaults.
        row(5, {8, 7, 6, "lime", 4, 3, 2, 1});
        row(6, {8, 7, 6, 5, 4, 3, 2, 1});
    }
    // With false the stored rows are read; with true, below, every slot gets its first-run colours
    // again.
    LoadPlaneColors(false);
    EXPECT_EQ(PlaneColor(2, 1), clPurple);
    EXPECT_EQ(PlaneColor(2, 2), clFuchsia);
    EXPECT_EQ(PlaneColor(3, 1), clYellow); // six values only
    EXPECT_EQ(PlaneColor(3, 2), clPurple);
    EXPECT_EQ(PlaneColor(4, 2), clLime); // index 9 is no plane colour
    EXPECT_EQ(PlaneColor(6, 1), clRed);  // not an integer
    EXPECT_EQ(PlaneColor(6, 4), clNavy);
    // Folder 6's valid row sets slot 7 directly, from 8 (Purple) for plane 1 down to 1 (Red) for
    // plane 8.
    EXPECT_EQ(PlaneColor(7, 1), clPurple);
    EXPECT_EQ(PlaneColor(7, 8), clRed);
    EXPECT_EQ(PlaneColor(1, 1), clWhite);
    LoadPlaneColors(true);
    ExpectFirstRunColors();
}

TEST_F(SettingsWindowFixture, TheColorsDialogRecoloursAtOnceAndTheChoiceSurvivesARestart) {
    TFrm_Main& w = Window();
    w.Slots[3]->FileName = "/Data/Horn.ANT";
    WithDialog<TFrm_ChooseColor>(w.mnu_ChooseColor, [](TFrm_ChooseColor& d) {
        EXPECT_EQ(d.windowTitle(), "Color Selection");
        // Group 2 shows slot 3, and its title is the file name alone, in lower case.
        EXPECT_EQ(d.grpBox_Ant[2]->title(), "horn.ant");
        EXPECT_EQ(d.LabAnt[1][2]->text(), "H Plane");
        EXPECT_EQ(d.LabAnt[6][8]->text(), "Pattern 8");
        // Every list holds the eight colours in value order, as wide as the box.
        for (int folder = 1; folder <= 6; ++folder) {
            for (int plane = 1; plane <= FolderPlaneCount(folder); ++plane) {
                // The dialog lists colours sorted by colour value, not in palette order, so list
                // position 5 is Blue while Blue's palette index is 2.
                EXPECT_EQ(Colors(*d.cmbColorAnt[folder][plane]),
                          std::vector<TColor>({clRed, clLime, clYellow, clNavy, clPurple, clBlue,
                                               clFuchsia, clAqua}));
                EXPECT_EQ(d.cmbColorAnt[folder][plane]->ColorWidth(), 39);
            }
        }
        // Folder 4 plane 2 is slot 5 plane 2, whose first-run colour is Navy.
        EXPECT_EQ(d.cmbColorAnt[4][2]->GetSelectedColor(), clNavy);
        Pick(d.cmbColorAnt[1][1], 5); // blue
    });
    // Picking in the dialog updates both the stored index and the open slot's plane colour before
    // the dialog has closed.
    EXPECT_EQ(w.ColorIndex[2][1], 2);
    EXPECT_EQ(w.Slots[2]->Plans[1].Color, clBlue);

    // Destroying the window and building a new one shows that the choice was stored and is read
    // back at start.
    window.reset();
    TFrm_Main& again = Window();
    EXPECT_EQ(PlaneColor(2, 1), clBlue);
    EXPECT_EQ(again.Slots[2]->Plans[1].Color, clBlue);
}

TEST_F(SettingsWindowFixture, DefaultPutsEveryFolderBackAtOnce) {
    TFrm_Main& w = Window();
    // Both the index table and the slot's plane colour are changed, so the dialog has to reset
    // both.
    w.ColorIndex[2][1] = 8;
    w.ColorIndex[7][3] = 1;
    w.Slots[7]->AssignColors(7);
    WithDialog<TFrm_ChooseColor>(w.mnu_ChooseColor, [](TFrm_ChooseColor& d) {
        EXPECT_EQ(d.cmbColorAnt[6][3]->GetSelectedColor(), clRed);
        d.btnDefault->click();
        // Default resets every list while the dialog is still open, and the reset survives closing
        // it.
        EXPECT_EQ(d.cmbColorAnt[6][3]->GetSelectedColor(), clYellow);
        EXPECT_EQ(d.cmbColorAnt[1][1]->GetSelectedColor(), clRed);
    });
    ExpectFirstRunColors();
    EXPECT_EQ(w.Slots[7]->Plans[3].Color, clYellow);
}

TEST_F(SettingsWindowFixture, ChangeColorWorksOnTheSelectedPlaneInPaletteOrder) {
    TFrm_Main& w = Window();
    w.SelectAntenne(7);
    w.Slots[7]->FileName = "/Data/Array.ANT";
    w.Slots[7]->Plans[3].Selected = true;
    // The pop-up chooser lists colours in palette order, and its title keeps the file name's case.
    WithDialog<TFrm_PopUpChooseColor>(w.Mnu_Color2, [](TFrm_PopUpChooseColor& d) {
        EXPECT_EQ(Colors(*d.cmbColor), std::vector<TColor>({clRed, clBlue, clYellow, clNavy, clAqua,
                                                            clLime, clFuchsia, clPurple}));
        EXPECT_EQ(d.grpChooseColor->title(), "Array.ANT");
        EXPECT_EQ(d.Lab_Color->text(), "Pattern 3");
        EXPECT_EQ(d.cmbColor->GetSelectedColor(), clYellow);
        EXPECT_EQ(d.cmbColor->ColorWidth(), 39);
        // Position 5 in palette order is Lime, stored as the 1-based index 6.
        Pick(d.cmbColor, 5);
    });
    EXPECT_EQ(w.ColorIndex[7][3], 6);
    EXPECT_EQ(w.Slots[7]->Plans[3].Color, clLime);

    // A folder without a selected plane leaves nothing to change.
    w.Slots[7]->Plans[3].Selected = false;
    WithDialog<TFrm_PopUpChooseColor>(w.Mnu_Color2, [](TFrm_PopUpChooseColor& d) {
        EXPECT_FALSE(d.cmbColor->isEnabled());
        // Plane 0 marks that no plane is selected, and the list is then disabled.
        EXPECT_EQ(d.Plane, 0);
    });
}

TEST(HueComboColor, OrderSelectionAndWidth) {
    THueComboColor list;
    EXPECT_EQ(list.ColorWidth(), 18);
    EXPECT_EQ(list.Version(), "1.00.00");
    // Widths below 5 are ignored and the width stays at its default of 18.
    list.SetColorWidth(4);
    EXPECT_EQ(list.ColorWidth(), 18);
    list.SetColorWidth(5);
    EXPECT_EQ(list.ColorWidth(), 5);

    // With nothing listed the selected colour reads as -1.
    EXPECT_EQ(list.GetSelectedColor(), TColor(-1));
    list.AddColor("b", clBlue);
    list.AddColor("a", clRed);
    list.AddColor("B", clLime);
    list.SelectColor(clLime);
    list.SelectColor(clWhite); // not listed: the selection stays
    EXPECT_EQ(list.GetSelectedColor(), clLime);
    // Re-sorting keeps the selection on the same colour. Equal texts keep their order, so "b",
    // added first, stays ahead of "B".
    list.SetSortBy(ccsText);
    EXPECT_EQ(Colors(list), std::vector<TColor>({clRed, clBlue, clLime}));
    EXPECT_EQ(list.GetSelectedColor(), clLime);
    list.AddColor("B", clAqua); // equal texts go after
    list.AddColor("0", clNavy);
    EXPECT_EQ(Colors(list), std::vector<TColor>({clNavy, clRed, clBlue, clLime, clAqua}));
    list.SetSortBy(ccsColor);
    // Colour order puts the smallest value first, so Red comes before Lime, Navy, Blue and Aqua.
    EXPECT_EQ(Colors(list), std::vector<TColor>({clRed, clLime, clNavy, clBlue, clAqua}));
    // Colour values compare as signed integers: all bits set comes first.
    list.AddColor("x", 0xFFFFFFFF);
    EXPECT_EQ(list.ItemColor(0), 0xFFFFFFFFu);
}

TEST(HueComboColor, ItemDrawingSwatchThenText) {
    THueComboColor list;
    list.AddColor("", clBlue);
    // Gray marks any pixel the drawing leaves untouched; the painter's white brush becomes the
    // item background.
    QImage image(60, 16, QImage::Format_RGB32);
    image.fill(Qt::gray);
    {
        QPainter painter(&image);
        painter.setBrush(Qt::white);
        painter.setPen(Qt::black);
        // The swatch outline uses the painter's black pen, and its inside is filled with the item
        // colour.
        list.DrawItem(painter, 0, image.rect());
    }
    // Background, outline from (1, 1) up to but not including (17, 15), fill.
    EXPECT_EQ(image.pixel(0, 5), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(1, 1), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(16, 14), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(5, 5), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(17, 5), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(5, 15), qRgb(255, 255, 255));
}

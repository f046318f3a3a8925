#include "FolderFixture.h"

#include "antenna/ReadableColor.h"

#include <QAction>

TEST_F(FolderFixture, ListedPlanesFollowTheViewMode) {
    TFrm_Main& w = Window();
    Fill(2, 1, -1);        // folder 1, E plane, shown
    Fill(2, 2, -2, false); // folder 1, H plane, hidden
    Fill(3, 1, -3);        // folder 2, E plane, shown
    struct Case {
        int viewMode;
        const char *e1, *h1, *e2;
    };
    // 2D and Cartesian list the shown planes of every folder; E/H and 3D every
    // plane of the selected folder, hidden ones too.
    const Case cases[] = {
        {1, "-1.0", "", "-3.0"},
        {2, "-1.0", "-2.0", ""},
        {3, "-1.0", "-2.0", ""},
        {4, "-1.0", "", "-3.0"},
    };
    for (const Case& c : cases) {
        w.ViewMode = c.viewMode;
        w.UpdateDataTable();
        EXPECT_EQ(Cell(1, 1, 1), c.e1) << "view " << c.viewMode;
        EXPECT_EQ(Cell(1, 2, 1), c.h1) << "view " << c.viewMode;
        EXPECT_EQ(Cell(2, 1, 1), c.e2) << "view " << c.viewMode;
        EXPECT_EQ(Cell(2, 2, 1), "") << "view " << c.viewMode;
    }
}

TEST_F(FolderFixture, MeasurementsWithOneDecimalAndBeamwidthRounding) {
    TFrm_Main& w = Window();
    TPlan& p = Fill(2, 1, -12.34f);
    p.MSP = 270;
    struct Case {
        float halfPower1, halfPower2;
        const char* shown;
    };
    // The width is Round(hp1 - hp2 + 360) mod 360, halves to even; 0 and 180
    // or more show "-".
    const Case cases[] = {
        {90.4f, 0, "90.0"}, {179.6f, 0, "-"}, {1.5f, 0, "2.0"}, {2.5f, 0, "2.0"},
        {0, 0, "-"},        {180, 0, "-"},    {10, 20, "-"},    {350, 10, "-"},
    };
    for (const Case& c : cases) {
        p.HalfPower1 = c.halfPower1;
        p.HalfPower2 = c.halfPower2;
        w.UpdateDataTable();
        EXPECT_EQ(Cell(1, 1, 1), "-12.3");
        EXPECT_EQ(Cell(1, 1, 2), "270.0");
        EXPECT_EQ(Cell(1, 1, 3), c.shown) << c.halfPower1 << " - " << c.halfPower2;
    }
}

// Folder 1 is red and blue, folder 2 yellow and purple, listed or not. Blue and
// purple read well on the table and are shown as they are; red and yellow are
// too light for text there and their figures take a darker shade of the same
// hue that reads at 4.5:1 (the graph keeps drawing the traces in them).
TEST_F(FolderFixture, ValueLabelsTakeTheirPlaneColoursDarkenedWhereTooLight) {
    TFrm_Main& w = Window();
    w.UpdateDataTable();
    const auto value = [](const QColor& c) {
        return static_cast<TColor>(c.red() | c.green() << 8 | c.blue() << 16);
    };
    const struct {
        int panel, row;
        QColor plane;
        bool darkened;
    } cases[] = {{1, 1, Qt::red, true},
                 {1, 2, Qt::blue, false},
                 {2, 1, Qt::yellow, true},
                 {2, 2, ToQColor(clPurple), false}};
    for (const auto& c : cases) {
        for (int column = 1; column <= 3; ++column) {
            const QLabel* label = w.Lab_Ant_Data[c.panel][c.row][column];
            const QColor text = label->palette().color(QPalette::WindowText);
            const QColor background = label->palette().color(label->backgroundRole());
            EXPECT_GE(ContrastRatio(value(text), value(background)), ReadableContrast)
                << c.plane.name().toStdString();
            EXPECT_EQ(text == c.plane, !c.darkened) << c.plane.name().toStdString();
            EXPECT_EQ(text.hue(), c.plane.hue()) << c.plane.name().toStdString();
        }
    }
}

TEST_F(FolderFixture, CursorValuesInterpolateRelativeToMsl) {
    TFrm_Main& w = Window();
    TPlan& p = Fill(2, 1, -20);
    p.Data[359] = -10;
    p.Data[0] = -20;
    p.MSL = -5;
    Fill(2, 2, -8, false);
    w.Lab_Ant_Data[1][1][2]->setText(QStringLiteral("kept"));
    w.Lab_Ant_Data[1][2][1]->setText(QStringLiteral("old"));

    // 359.7 lies between Data[359] and Data[0]: 0.3 x (-5) + 0.7 x (-15).
    w.UpdateCursorData(1, 359.7f);
    EXPECT_EQ(w.Lab_Cur_Data1->text(), "359.7");
    EXPECT_EQ(Cell(1, 1, 1), "-12.0");
    EXPECT_EQ(Cell(1, 1, 3), "-5.0");
    EXPECT_EQ(Cell(1, 1, 2), "kept"); // the other cursor's column stays
    EXPECT_EQ(Cell(1, 2, 1), "");     // a hidden plane is cleared
    EXPECT_EQ(Cell(1, 2, 3), "");
    // The start cursors (345 and 15) are 30 degrees apart, not 330.
    EXPECT_EQ(w.Lab_Cur_Data3->text(), "30.0");

    // An angle just below 0 (a half-power angle can be) wraps instead of
    // reading before the first sample.
    w.UpdateCursorData(2, -0.5f);
    EXPECT_EQ(Cell(1, 1, 2), "-10.0");
}

TEST_F(FolderFixture, FolderTitlesMarkModifiedFiles) {
    TFrm_Main& w = Window();
    w.Slots[2]->FileName = programFolder.filePath(QStringLiteral("Horn E.ANT"));
    w.Slots[3]->FileName = programFolder.filePath(QStringLiteral("Dipole.Ant"));
    w.Slots[3]->Modified = true;
    w.AjusterTailleTab_Ant();
    EXPECT_EQ(w.Lab_Ant1->text(), "horn e.ant");
    EXPECT_EQ(w.Lab_Ant2->text(), "dipole.ant (Modified)");
}

TEST_F(FolderFixture, TableShowsCursorValuesWhileTheCursorsAreShown) {
    TFrm_Main& w = Window();
    Fill(2, 1, -6);
    w.Mnu_Cursors->setChecked(true);
    w.AjusterTailleTab_Ant();
    EXPECT_EQ(Cell(1, 1, 1), "0.0");
    EXPECT_EQ(Cell(1, 1, 3), "-6.0");
    EXPECT_EQ(w.Lab_Cur_Data1->text(), "345.0");
    EXPECT_EQ(w.Lab_Cur_Data2->text(), "15.0");

    w.Mnu_Cursors->setChecked(false);
    w.AjusterTailleTab_Ant();
    EXPECT_EQ(Cell(1, 1, 1), "-6.0");
    EXPECT_EQ(Cell(1, 1, 2), "0.0");
}

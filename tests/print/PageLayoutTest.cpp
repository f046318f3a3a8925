#include "PrintFixture.h"

#include "print/PageLayout.h"
#include "print/PrintTable.h"

TEST(PageLayout, UnitsFollowThePageWidth) {
    // An A4 page inside the default margins at 1200 dots per inch.
    const TPageLayout a4(9583);
    EXPECT_DOUBLE_EQ(a4.Unit(), 9583 * 6.5 / 4800);
    EXPECT_EQ(a4.At(100), 1298);   // 1297.7
    EXPECT_EQ(a4.At(469.5), 6093); // 6092.7
    EXPECT_EQ(a4.DateTimeY(), a4.At(920));
    EXPECT_EQ(a4.TitleY(), a4.At(18));
    EXPECT_EQ(a4.LogoX(), a4.At(540));
    // Date and time stand 60 pixels apart around 370 units.
    EXPECT_EQ(a4.TimeX(), 4831);          // 370 u + 30 = 4831.48
    EXPECT_EQ(a4.DateX(400), 4371);       // 370 u - 30 - 400
    EXPECT_EQ(a4.TableWidth(1000), 6450); // 1000 + 420 u
    // The title is centred on the page, halves rounding to the even pixel.
    EXPECT_EQ(a4.TitleX(1000), 4292);                // 4791.5 - 500
    EXPECT_EQ(TPageLayout(9584).TitleX(1001), 4292); // 4792 - 500.5
    EXPECT_EQ(TPageLayout(9582).TitleX(1001), 4290); // 4791 - 500.5
}

TEST(PageLayout, CenteredXTakesTheTwoEdgesInEitherOrder) {
    EXPECT_EQ(CenteredX(10, 100, 200), 145);
    EXPECT_EQ(CenteredX(10, 200, 100), 245); // from the first edge, by the distance
    EXPECT_EQ(CenteredX(11, 100, 200), 144); // 144.5 rounds to even
    EXPECT_EQ(CenteredX(120, 100, 200), 90); // wider than the room
}

using MeasurementTableTest = PrintFixture;

TEST_F(MeasurementTableTest, ListsTheShownPlanesOfEachShowingAntennaInSlotOrder) {
    TFrm_Main& w = Window();
    KnownFolder();
    // Folder 5 (slot 6), a phased array: pattern 3 shown and 200 degrees
    // wide, pattern 1 shown but holding nothing, pattern 2 hidden.
    TAntenna& array = *w.Slots[6];
    array.FileName = QStringLiteral("/antennas/array.ant");
    array.AntennaType = QStringLiteral("Array");
    TPlan& third = Shown(6, 3, -3.0f);
    third.HalfPower1 = 200.0f;
    third.HalfPower2 = 0.0f;
    third.MSL = -0.5f;
    array.Plans[1].Visible = true;
    Shown(6, 2).Visible = false;
    // Folder 2 shows nothing: no block.
    Shown(3, 1).Visible = false;

    const std::vector<TPrintedAntennaBlock> table = MeasurementTable(w.Slots);
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[0].Name, "horn.ant");
    EXPECT_EQ(table[0].AntennaType, "Horn 10 GHz");
    EXPECT_EQ(table[0].PlaneWord, "Plane");
    ASSERT_EQ(table[0].Rows.size(), 2u);
    const TPrintedPlaneRow& e = table[0].Rows[0];
    EXPECT_EQ(QStringList({e.Label, e.Attenuation, e.MSL, e.MSP, e.Beamwidth}),
              QStringList({"E", "10", "-3.2", "45", "30"}));
    const TPrintedPlaneRow& h = table[0].Rows[1];
    EXPECT_EQ(QStringList({h.Label, h.Attenuation, h.MSL, h.MSP, h.Beamwidth}),
              QStringList({"H", "2.5", "0.0", "300", "-"}));

    EXPECT_EQ(table[1].Name, "array.ant");
    EXPECT_EQ(table[1].PlaneWord, "Pattern");
    ASSERT_EQ(table[1].Rows.size(), 1u);
    EXPECT_EQ(table[1].Rows[0].Label, "3");
    // The printed width keeps 200 degrees, which the screen's table shows as "-".
    EXPECT_EQ(table[1].Rows[0].Beamwidth, "200");
}

TEST_F(MeasurementTableTest, AnAntennaWhoseShownPlanesHoldNothingKeepsItsNameLine) {
    TFrm_Main& w = Window();
    TAntenna& folder = *w.Slots[3];
    folder.Empty = false;
    folder.Plans[2].Visible = true; // its pattern was deleted: empty, still shown
    const std::vector<TPrintedAntennaBlock> table = MeasurementTable(w.Slots);
    ASSERT_EQ(table.size(), 1u);
    EXPECT_TRUE(table[0].Rows.empty());
    EXPECT_EQ(table[0].PlaneWord, "Plane");
}

TEST_F(MeasurementTableTest, TheAcquisitionSlotIsNamedInTheCurrentLanguage) {
    TFrm_Main& w = Window();
    Shown(1, 1);
    LanguageOffset = 1000;
    const std::vector<TPrintedAntennaBlock> table = MeasurementTable(w.Slots);
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table[0].Name, QString::fromUtf8("Dernière acquisition"));
    // The acquisition slot holds one pattern, not an E/H pair.
    EXPECT_EQ(table[0].PlaneWord, "Diagramme");
    ASSERT_EQ(table[0].Rows.size(), 1u);
    EXPECT_EQ(table[0].Rows[0].Label, "1");
}

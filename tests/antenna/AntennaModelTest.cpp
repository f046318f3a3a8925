/*
 * Checks the antenna record and its plane colours. It covers what Reset leaves in each of the
 * seven slots and that ClearPlan resets levels and flags but keeps colour and reserved byte. It
 * also covers how AssignColors and DefaultPlaneColors fill only the planes a slot uses, and that
 * PlaneColor falls back to black outside the table. IsCleared is the common check for a plane
 * after clearing.
 */
#include "antenna/Antenna.h"
#include "antenna/PlaneColors.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Color and Reserved are deliberately not checked, because ClearPlan keeps them. A cleared plane
// has all levels 0 and MSL at the -30 floor.
bool IsCleared(const TPlan& p) {
    return std::all_of(std::begin(p.Data), std::end(p.Data), [](float v) { return v == 0.0f; }) &&
           p.Attenuation == 0.0f && p.Empty && !p.Visible && !p.Selected && p.MSL == -30.0f &&
           p.MSP == 0 && p.HalfPower1 == 0.0f && p.HalfPower2 == 0.0f && p.DateTime.isEmpty() &&
           p.Reserved1 == 0 && p.Reserved2 == 0;
}

} // namespace

TEST(AntennaModel, ResetGivesAnEmptyUntitledRecordForEachSlot) {
    for (int slot = 1; slot <= 7; ++slot) {
        TAntenna* a = TAntenna::Create();
        a->Modified = true;
        a->Author = "someone";
        a->Plans[3].Data[7] = -4.0f;
        // Slot numbers start at 1 and file names at 0: slot 1 gets Anten0.ant.
        a->Reset(nullptr, QString("Anten%1.ant").arg(slot - 1), slot);
        EXPECT_TRUE(a->Empty);
        EXPECT_TRUE(a->Untitled);
        EXPECT_FALSE(a->Modified);
        EXPECT_FALSE(a->ReadOnly);
        EXPECT_TRUE(a->Author.isEmpty());
        EXPECT_EQ(a->PlanCount, 2);
        // Only slots 2 to 5 are E/H-plane folders.
        EXPECT_EQ(a->EHPlanes, slot >= 2 && slot <= 5) << "slot " << slot;
        for (int plane = 1; plane <= 8; ++plane) {
            const TPlan& p = a->Plans[plane];
            // Only plane 1 of slot 1 stays visible. Its MSL is checked, but its other fields are
            // not required to be cleared.
            EXPECT_EQ(p.Visible, slot == 1 && plane == 1);
            if (p.Visible)
                EXPECT_EQ(p.MSL, -30.0f);
            else
                EXPECT_TRUE(IsCleared(p));
        }
        TAntenna::Release(a);
    }
}

TEST(AntennaModel, ClearPlanKeepsColourAndReservedByte) {
    TPlan p;
    p.Color = clLime;
    p.Reserved = 7;
    p.Data[10] = -3.0f;
    p.MSL = -1.0f;
    p.MSP = 10;
    p.Selected = p.Visible = true;
    p.DateTime = "12/14/2026 10:00:00";
    p.Reserved1 = 5;
    ClearPlan(p);
    EXPECT_TRUE(IsCleared(p));
    EXPECT_EQ(p.Color, clLime);
    EXPECT_EQ(p.Reserved, 7);
}

TEST(AntennaModel, AssignColorsFollowsTheSlotsUsedPlanes) {
    TAntenna a;
    for (TPlan& p : a.Plans)
        p.Color = clBlack;
    // Slot 1 assigns plane 1 only. Slot 3 assigns planes 1 and 2 and leaves plane 3 as it was.
    // Slot 7 assigns all eight planes.
    a.AssignColors(1);
    EXPECT_EQ(a.Plans[1].Color, clWhite);
    EXPECT_EQ(a.Plans[2].Color, clBlack);

    a.AssignColors(3);
    EXPECT_EQ(a.Plans[1].Color, clYellow);
    EXPECT_EQ(a.Plans[2].Color, clPurple);
    EXPECT_EQ(a.Plans[3].Color, clBlack);

    a.AssignColors(7);
    const TColor expected[] = {clRed,  clBlue, clYellow,  clNavy,
                               clAqua, clLime, clFuchsia, clPurple};
    for (int plane = 1; plane <= 8; ++plane)
        EXPECT_EQ(a.Plans[plane].Color, expected[plane - 1]);

    for (TPlan& p : a.Plans)
        p.Color = clBlack;
    a.AssignColors(8);
    // Slots 8 and 0 are outside the table, so neither changes any colour.
    a.AssignColors(0);
    EXPECT_EQ(a.Plans[1].Color, clBlack);
}

TEST(AntennaModel, DefaultPlaneColorsLeavesUnusedPlanesOfTwoPlaneFolders) {
    TColorIndex index;
    index[4][5] = 9;
    DefaultPlaneColors(index, 4);
    EXPECT_EQ(index[4][1], 5);
    EXPECT_EQ(index[4][2], 6);
    // Plane 5 is unused in a slot-4 folder, so its index of 9 survives.
    EXPECT_EQ(index[4][5], 9);
    DefaultPlaneColors(index, 1);
    EXPECT_EQ(index[1][1], 0);
}

TEST(AntennaModel, PlaneColorOutsideTheTableIsBlack) {
    EXPECT_EQ(PlaneColor(0, 1), clBlack);
    EXPECT_EQ(PlaneColor(2, 9), clBlack);
    TPlaneColors& table = PlaneColorTable();
    const int saved = table.ColorIndex[2][1];
    // Index 12 lies beyond the palette. The table is shared global state, so the saved index is
    // restored for later tests.
    table.ColorIndex[2][1] = 12;
    EXPECT_EQ(PlaneColor(2, 1), clBlack);
    table.ColorIndex[2][1] = saved;
    EXPECT_EQ(PlaneColor(2, 1), clRed);
}

TEST(AntennaModel, ReleaseOfNoRecordIsHarmless) {
    TAntenna::Release(nullptr);
}

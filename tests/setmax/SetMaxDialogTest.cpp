/*
 * Drives the Set MSL Position dialog, opened from the menu or the pop-up menu with WithDialog
 * after Select_Trace picks a plane. The dialog shows the plane's maximum and a target, and OK
 * turns the plane so that the maximum sits on the target. The tests also check bad entries,
 * Cancel, an unchanged target, and the French texts with the drawn degree sign.
 */
#include "SetMaxFixture.h"

#include "platform/Textes.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TEST_F(SetMaxFixture, DialogShowsTheSelectedMaximumAndOkTurnsThePlaneToTheTarget) {
    TFrm_Main& w = Window();
    TPlan& e = Ramp(2, 1, 300);
    // 201 selects slot 2's first plane, matching the slot-times-100-plus-plane code that
    // FirstSelectedPlan returns.
    w.Select_Trace(201);
    WithDialog<TFrm_SetMax>(w.Mnu_SetMax, [](TFrm_SetMax& d) {
        EXPECT_EQ(d.windowTitle(), "Set MSL Position");
        EXPECT_EQ(d.Lab_From->text(), "From");
        EXPECT_EQ(d.Lab_To->text(), "To");
        EXPECT_EQ(d.Btn_Ok->text(), "OK");
        EXPECT_EQ(d.Btn_Cancel->text(), "Cancel");
        EXPECT_EQ(d.Lab_Max->text(), "300");
        EXPECT_EQ(d.Txt_Specific->text(), "0");
        EXPECT_EQ(d.size(), QSize(208, 126));
        EXPECT_EQ(d.focusWidget(), d.Btn_Ok);
        EXPECT_TRUE(d.Btn_Ok->isDefault());
        d.Txt_Specific->setText("30");
        // Target 30 from maximum 300 is a turn of -270, so the level at 0 moves to 90.
        d.Btn_Ok->click();
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(e.MSP, 30);
    EXPECT_EQ(e.Data[30], RampLevel(300));
    EXPECT_EQ(e.Data[90], RampLevel(0));
    EXPECT_TRUE(w.Slots[2]->Modified);

    // The pop-up menu's item opens the same dialog; the last target is kept.
    WithDialog<TFrm_SetMax>(w.Mnu_SetMax2, [](TFrm_SetMax& d) {
        EXPECT_EQ(d.Lab_Max->text(), "30");
        EXPECT_EQ(d.Txt_Specific->text(), "30");
    });
}

// Text that is not an integer, and a position off the circle, are refused
// with the same message; the dialog stays open and nothing turns.
TEST_F(SetMaxFixture, BadTargetsAreRefusedAndTheDialogStaysOpen) {
    TFrm_Main& w = Window();
    TPlan& e = Ramp(2, 1, 300);
    w.Select_Trace(201);
    // The first three entries are not integers and the last three lie outside 0 to 359; each is
    // typed into a fresh dialog.
    for (const char* typed : {"abc", "12.5", "", "360", "400", "-5"}) {
        // Cleared so that each entry's message is counted on its own.
        asked.clear();
        WithDialog<TFrm_SetMax>(w.Mnu_SetMax, [&](TFrm_SetMax& d) {
            d.Txt_Specific->setText(typed);
            d.Btn_Ok->click();
            EXPECT_TRUE(d.isVisible()) << typed;
            ASSERT_EQ(asked.size(), 1u) << typed;
            EXPECT_EQ(asked[0], QStringLiteral("'%1' is not a valid integer value").arg(typed));
            EXPECT_EQ(d.Txt_Specific->text(), typed) << "the entry stays for mending";
            d.Btn_Cancel->click();
        });
        EXPECT_EQ(e.MSP, 300) << typed;
        EXPECT_EQ(e.Data[0], RampLevel(0)) << typed;
        EXPECT_FALSE(w.Slots[2]->Modified) << typed;
    }
}

// Cancel, and OK on the plane's own maximum, turn nothing and leave the
// folder unmodified.
TEST_F(SetMaxFixture, CancelOrTheSameTargetChangesNothing) {
    TFrm_Main& w = Window();
    for (const bool ok : {false, true}) {
        // Ramp runs again each round with maximum 45, so typing 45 and pressing OK asks for no
        // turn.
        TPlan& e = Ramp(6, 3, 45);
        w.Select_Trace(603);
        WithDialog<TFrm_SetMax>(w.Mnu_SetMax, [ok](TFrm_SetMax& d) {
            d.Txt_Specific->setText(ok ? "45" : "90");
            (ok ? d.Btn_Ok : d.Btn_Cancel)->click();
            EXPECT_FALSE(d.isVisible());
        });
        EXPECT_EQ(e.MSP, 45) << ok;
        EXPECT_EQ(e.Data[45], RampLevel(45)) << ok;
        EXPECT_FALSE(w.Slots[6]->Modified) << ok;
    }
}

TEST_F(SetMaxFixture, DialogDrawsTheDegreeSignAndSpeaksTheCurrentLanguage) {
    TFrm_Main& w = Window();
    LanguageOffset = 1000;
    WithDialog<TFrm_SetMax>(w.Mnu_SetMax, [](TFrm_SetMax& d) {
        EXPECT_EQ(d.windowTitle(), "Positionner le MSL");
        EXPECT_EQ(d.Btn_Cancel->text(), "Annuler");
        // The degree sign is a 5 by 5 pixel shape, checked at its top edge, its left edge and its
        // centre.
        EXPECT_EQ(d.Sha_Degree->size(), QSize(5, 5));
        const QImage sign = d.Sha_Degree->grab().toImage();
        const QRgb ink = d.palette().windowText().color().rgb();
        // A ring: ink on the edge, none in the middle.
        EXPECT_EQ(sign.pixel(2, 0), ink);
        EXPECT_EQ(sign.pixel(0, 2), ink);
        EXPECT_NE(sign.pixel(2, 2), ink);
    });
    LanguageOffset = 0;
}

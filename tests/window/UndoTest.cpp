#include "WindowFixture.h"

#include "connect/Connect.h"
#include "main/PlaneUndo.h"
#include "main/Setmax.h"
#include "platform/MessageBox.h"

#include <QAction>
#include <QLineEdit>
#include <QTimer>

namespace {

// A plane whose peak of 0 dB stands at an angle over a -20 dB floor.
void Peak(TPlan& plan, int angle) {
    std::fill(std::begin(plan.Data), std::end(plan.Data), -20.0f);
    plan.Data[angle] = 0.0f;
    plan.MSL = 0.0f;
    plan.MSP = angle;
}

} // namespace

TEST(PlaneUndo, NewestFirstAtMostDepthAndForgottenWithItsFolder) {
    TPlaneUndo undo;
    TPlan plan;
    for (int i = 0; i < TPlaneUndo::Depth + 5; ++i) {
        plan.MSP = i;
        undo.Remember(2 + i % 2, 1, plan, false);
    }
    undo.FolderSaved(2);
    const std::optional<TPlaneUndo::Entry> last = undo.Take();
    ASSERT_TRUE(last);
    EXPECT_EQ(last->Before.MSP, TPlaneUndo::Depth + 4);
    EXPECT_TRUE(last->Modified) << "its folder was saved since: undoing modifies it";
    undo.ForgetFolder(3);
    int left = 0;
    while (const std::optional<TPlaneUndo::Entry> e = undo.Take()) {
        EXPECT_EQ(e->Slot, 2);
        EXPECT_TRUE(e->Modified);
        ++left;
    }
    EXPECT_EQ(left, (TPlaneUndo::Depth - 1) / 2);
}

TEST_F(WindowFixture, UndoBringsBackADeletedPlaneAndSetMslPositionWithTheModifiedState) {
    TFrm_Main& w = Window();
    w.Frm_Connect->Btn_NoClick();
    TPlan& e = Fill(2, 1, -5.0f);
    Peak(e, 10);
    e.DateTime = QStringLiteral("2026-12-01 10:00");
    TPlan& h = Fill(2, 2, -8.0f);
    w.Slots[2]->Modified = false;
    EXPECT_FALSE(w.Mnu_Undo->isEnabled());

    // Set MSL Position: the E plane's peak to 90 degrees.
    w.Select_Trace(201);
    QTimer::singleShot(0, [&] {
        w.Frm_SetMax->Txt_Specific->setText(QStringLiteral("90"));
        w.Frm_SetMax->Btn_OkClick();
    });
    w.Mnu_SetMaxClick();
    ASSERT_EQ(e.MSP, 90);
    EXPECT_TRUE(w.Slots[2]->Modified);

    // Delete the H plane, selected alone as a click selects it.
    w.ClearSelection();
    w.Select_Trace(202);
    w.Mnu_DelSelPlane->trigger();
    ASSERT_TRUE(h.Empty);
    ASSERT_TRUE(w.Mnu_Undo->isEnabled());

    w.Mnu_Undo->trigger();
    EXPECT_FALSE(h.Empty);
    EXPECT_TRUE(h.Visible);
    EXPECT_EQ(h.Data[123], -8.0f);
    EXPECT_TRUE(w.Slots[2]->Modified) << "as it was before the delete: turned";

    w.Mnu_Undo->trigger();
    EXPECT_EQ(e.MSP, 10);
    EXPECT_EQ(e.Data[10], 0.0f);
    EXPECT_EQ(e.DateTime, "2026-12-01 10:00");
    EXPECT_FALSE(w.Slots[2]->Modified) << "as it was before Set MSL Position";
    EXPECT_FALSE(w.Mnu_Undo->isEnabled());
}

TEST_F(WindowFixture, ClosingAFolderForgetsItsChanges) {
    TFrm_Main& w = Window();
    w.Frm_Connect->Btn_NoClick();
    Fill(2, 1, -5.0f);
    Fill(3, 1, -6.0f);
    w.Select_Trace(201);
    w.Mnu_DelSelPlane->trigger();
    w.ClearSelection();
    w.Select_Trace(301);
    w.Mnu_DelSelPlane->trigger();
    w.SelectAntenne(3);
    answers.push_back(IDNO); // do not save the changes
    w.Mnu_CloseClick();
    ASSERT_TRUE(w.Mnu_Undo->isEnabled()) << "folder 1's delete can still come back";
    w.Mnu_Undo->trigger();
    EXPECT_FALSE(w.Slots[2]->Plans[1].Empty);
    EXPECT_TRUE(w.Slots[3]->Plans[1].Empty);
    EXPECT_FALSE(w.Mnu_Undo->isEnabled());
}

#include "../main/SimulatedBench.h"
#include "WindowFixture.h"

#include "analysis/PlaneGain.h"
#include "connect/Connect.h"
#include "main/PlaneUndo.h"
#include "main/Setmax.h"
#include "platform/MessageBox.h"
#include "platform/Textes.h"

#include <QAction>
#include <QApplication>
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
    TAntenna folder;
    for (int i = 0; i < TPlaneUndo::Depth + 5; ++i) {
        folder.Plans[1].MSP = i;
        undo.Remember(2 + i % 2, 1, folder);
    }
    undo.FolderSaved(2);
    const std::optional<TPlaneUndo::Entry> last = undo.Take();
    ASSERT_TRUE(last);
    EXPECT_EQ(last->Before().MSP, TPlaneUndo::Depth + 4);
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

namespace {

// What happens to folder 5 (a saved phased-array folder whose pattern 1 has
// a peak at 10 degrees) before Undo.
enum class Step {
    Delete1,        // Edit > Delete on pattern 1
    Turn1,          // Set MSL Position: pattern 1's peak to 90 degrees
    StoreInto1,     // a new revolution stored into pattern 1, empty
    StoreInto3,     // ... into pattern 3, empty
    StoreOver1,     // ... over pattern 1, answering Yes to overwrite it
    NewAcquisition, // a newer revolution recorded and not stored
    EditInfo,       // Summary Info: a new author
    KeepGain1,      // a gain kept with pattern 1, as the Gain dialog keeps it
};

// What a plane or the acquisition slot holds after Undo.
enum class Holds { Nothing, Old, Turned, New, Newer };

// Levels of the revolutions: the stored new one, and a newer one.
constexpr float NewLevel = -7.0f;
constexpr float NewerLevel = -9.0f;

std::ostream& operator<<(std::ostream& out, Holds h) {
    const char* const names[] = {"nothing", "the old pattern", "the old pattern turned",
                                 "the new revolution", "the newer revolution"};
    return out << names[static_cast<int>(h)];
}

Holds WhatIsIn(const TPlan& p) {
    if (p.Empty)
        return Holds::Nothing;
    if (p.Data[10] == 0.0f)
        return Holds::Old;
    if (p.Data[90] == 0.0f)
        return Holds::Turned;
    return p.Data[200] == NewLevel ? Holds::New : Holds::Newer;
}

} // namespace

// Undo takes back the newest change it kept, but never at the cost of
// something newer: a plane changed since in a way Undo does not keep stays
// as it is (message 720, and its earlier states are forgotten); a store's
// revolution goes back to the acquisition slot, unless that holds a newer
// one not stored (message 721, and the change can still come back). The
// folder reads unmodified again only when nothing else changed in it.
TEST_F(WindowFixture, UndoNeverLosesWhatIsNewerThanTheChangeItTakesBack) {
    struct After {
        Holds plane1, plane3;
        bool modified;
        Holds acquisition;
        int message; // 0 for none
        bool undoLeft;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        After after;
    };
    const Case cases[] = {
        {"a store into an empty plane after a delete",
         {Step::Delete1, Step::StoreInto3},
         {Holds::Old, Holds::New, true, Holds::Nothing, 0, false}},
        {"a store into the deleted plane",
         {Step::Delete1, Step::StoreInto1},
         {Holds::New, Holds::Nothing, true, Holds::Nothing, 720, false}},
        {"a store over a plane",
         {Step::StoreOver1},
         {Holds::Old, Holds::Nothing, false, Holds::New, 0, false}},
        {"a store over a plane, then a newer acquisition",
         {Step::StoreOver1, Step::NewAcquisition},
         {Holds::New, Holds::Nothing, true, Holds::Newer, 721, true}},
        {"Summary Info after a delete",
         {Step::Delete1, Step::EditInfo},
         {Holds::Old, Holds::Nothing, true, Holds::Nothing, 0, false}},
        {"a gain kept after a turn",
         {Step::Turn1, Step::KeepGain1},
         {Holds::Turned, Holds::Nothing, true, Holds::Nothing, 720, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window.reset();
        TFrm_Main& w = Window();
        w.Frm_Connect->Btn_NoClick();
        TAntenna& folder = *w.Slots[6];
        folder.AntennaType = QStringLiteral("Horn");
        Peak(Fill(6, 1, 0.0f), 10);
        folder.Modified = false;
        w.SelectAntenne(6);
        const auto revolution = [&](float level) { Fill(1, 1, level); };
        const auto store = [&](int plane) {
            revolution(NewLevel);
            StoreAnswer answer;
            answer.choose = std::make_pair(6, plane);
            ASSERT_TRUE(RunStoreDialog(w));
        };
        for (const Step step : c.steps) {
            switch (step) {
            case Step::Delete1:
                w.ClearSelection();
                w.Select_Trace(601);
                w.Mnu_DelSelPlane->trigger();
                break;
            case Step::Turn1:
                w.Select_Trace(601);
                QTimer::singleShot(0, [&] {
                    w.Frm_SetMax->Txt_Specific->setText(QStringLiteral("90"));
                    w.Frm_SetMax->Btn_OkClick();
                });
                w.Mnu_SetMaxClick();
                break;
            case Step::StoreInto1:
                store(1);
                break;
            case Step::StoreInto3:
                store(3);
                break;
            case Step::StoreOver1:
                answers.push_back(IDYES);
                store(1);
                break;
            case Step::NewAcquisition:
                revolution(NewerLevel);
                break;
            case Step::EditInfo:
                QTimer::singleShot(0, [] {
                    auto* info = qobject_cast<TFrm_Inf*>(QApplication::activeModalWidget());
                    ASSERT_TRUE(info);
                    info->Txt_Author->setText(QStringLiteral("A. Student"));
                    info->Btn_Ok->click();
                });
                w.Mnu_InfoClick();
                break;
            case Step::KeepGain1: {
                TPlaneGain gain;
                gain.GainDbi = PatternFigure::Exact(9.5);
                SetPlaneGain(folder.Plans[1], gain);
                folder.Modified = true;
                break;
            }
            }
        }
        ASSERT_TRUE(w.Mnu_Undo->isEnabled());
        asked.clear();
        w.Mnu_Undo->trigger();

        EXPECT_EQ(WhatIsIn(folder.Plans[1]), c.after.plane1);
        EXPECT_EQ(WhatIsIn(folder.Plans[3]), c.after.plane3);
        EXPECT_EQ(folder.Modified, c.after.modified) << "closing asks to save exactly then";
        EXPECT_EQ(WhatIsIn(w.Slots[1]->Plans[1]), c.after.acquisition);
        QString message;
        if (c.after.message != 0)
            message = (c.after.message == 720 ? folder.FileName + QLatin1Char('\r') : QString()) +
                      TextAt(0, c.after.message);
        EXPECT_EQ(QStringList(asked.begin(), asked.end()).join(QLatin1Char('|')).toStdString(),
                  message.toStdString());
        EXPECT_EQ(w.Mnu_Undo->isEnabled(), c.after.undoLeft);
    }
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

#include "../main/MainWindowFixture.h"
#include "../support/CountColour.h"

#include "analysis/PlaneReference.h"
#include "analysis/ReferenceShape.h"
#include "graph/GraphColors.h"
#include "graph/Tkwgant.h"
#include "main/Metrics.h"
#include "main/Reference.h"
#include "platform/Textes.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTimer>

#include <functional>

namespace {

// The half-wave dipole as recorded with its peak at 0, in folder 1's E plane,
// and a circle in its H plane, both in red.
void ShowDipole(TFrm_Main& w) {
    TAntenna& antenna = *w.Slots[2];
    antenna.Empty = false;
    TPlaneReference dipole;
    const auto levels = AlignedReferenceLevels(ReferenceShape(dipole), 0.0);
    for (const int n : {1, 2}) {
        TPlan& plan = antenna.Plans[n];
        for (int k = 0; k < AngleCount; ++k)
            plan.Data[k] = n == 1 ? levels[k] : -1.0f;
        plan.Empty = false;
        plan.Visible = true;
        plan.MSP = 0;
        plan.Color = clRed;
    }
}

int RedPixels(const TFrm_Main& w) {
    return CountColour(w.GraphAnt1->Bitmap, ToQColor(clRed));
}

// Runs Options > Reference Pattern... and acts on the dialog while it is open.
void WithDialog(TFrm_Main& w, const std::function<void(TFrm_Reference&)>& act) {
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<TFrm_Reference*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        act(*dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
    w.Mnu_ReferencePattern->trigger();
}

QString WriteFile(const QTemporaryDir& folder, const char* name, const QByteArray& content) {
    QFile file(folder.filePath(QLatin1String(name)));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return file.fileName();
}

} // namespace

// The dialog sets one model for both planes of an E/H folder, each with its
// cut; the graph draws the references and View > Reference Patterns hides them.
TEST_F(MainWindowFixture, ReferenceChosenInTheDialogIsDrawnAndHidden) {
    TFrm_Main& w = Window();
    ASSERT_TRUE(w.Mnu_Options->actions().contains(w.Mnu_ReferencePattern));
    ASSERT_TRUE(w.Mnu_View->actions().contains(w.Mnu_References));
    EXPECT_EQ(w.Mnu_ReferencePattern->text(), Text(530));
    EXPECT_EQ(w.Mnu_References->text(), Text(532));
    EXPECT_TRUE(w.Mnu_References->isChecked());
    ShowDipole(w);
    w.RedrawGraph();
    const int traceOnly = RedPixels(w);

    // A cos^10 reference, its peak on 90 degrees: unlike the dipole, drawn
    // beside it.
    WithDialog(w, [](TFrm_Reference& d) {
        EXPECT_FALSE(d.Cmb_Plane->isVisibleTo(&d)) << "one choice for both planes";
        d.Cmb_Model->setCurrentIndex(TFrm_Reference::EntryCosN);
        d.Txt_Exponent->setValue(10);
        d.Opt_PeakAngle->setChecked(true);
        d.Txt_PeakAngle->setValue(90);
        d.Btn_Ok->click();
    });
    const TAntenna& antenna = *w.Slots[2];
    const std::optional<TPlaneReference> e = PlaneReferenceOf(antenna.Plans[1]);
    const std::optional<TPlaneReference> h = PlaneReferenceOf(antenna.Plans[2]);
    ASSERT_TRUE(e && h);
    EXPECT_EQ(e->model.kind, ReferenceKind::CosN);
    EXPECT_EQ(e->model.exponent, 10);
    EXPECT_EQ(e->cut, ReferenceCut::E);
    EXPECT_EQ(h->cut, ReferenceCut::H);
    EXPECT_EQ(e->alignAngle, 90.0);
    EXPECT_TRUE(antenna.Modified);
    const int withReference = RedPixels(w);
    EXPECT_GT(withReference, traceOnly + 50);

    w.Mnu_References->trigger();
    EXPECT_FALSE(w.GraphAnt1->ReferencesShown);
    EXPECT_EQ(RedPixels(w), traceOnly);
    w.Mnu_References->trigger();
    EXPECT_EQ(RedPixels(w), withReference);

    // The E/H view outlines them over its petals.
    w.Mnu_GEH->trigger();
    const int outlined = RedPixels(w);
    w.Mnu_References->trigger();
    EXPECT_GT(outlined, RedPixels(w) + 50);

    // None takes the references away.
    WithDialog(w, [](TFrm_Reference& d) {
        EXPECT_EQ(d.Cmb_Model->currentIndex(), TFrm_Reference::EntryCosN) << "shows the current";
        d.Cmb_Model->setCurrentIndex(TFrm_Reference::EntryNone);
        d.Btn_Ok->click();
    });
    EXPECT_FALSE(PlaneReferenceOf(antenna.Plans[1]));
    EXPECT_FALSE(PlaneReferenceOf(antenna.Plans[2]));
}

// A deck nec2c refuses is told with its cause, and the folder keeps the
// reference it had.
TEST_F(MainWindowFixture, ARefusedDeckKeepsThePreviousReference) {
    TFrm_Main& w = Window();
    ShowDipole(w);
    TPlaneReference previous;
    previous.model.kind = ReferenceKind::Isotropic;
    SetPlaneReference(w.Slots[2]->Plans[1], previous);
    QTemporaryDir folder;
    const QString bad =
        WriteFile(folder, "bad.nec", "CM bad\nCE\nGW 1 abc\nGE 0\nEX 0 1 1 0 1 0\nEN\n");
    SetFileDialogHook([&](FileDialogRequest& request) {
        EXPECT_TRUE(request.filter.contains(QStringLiteral("*.nec")));
        return bad;
    });
    WithDialog(w, [](TFrm_Reference& d) {
        d.Cmb_Model->setCurrentIndex(TFrm_Reference::EntryDeck);
        // OK without a deck asks for one.
        d.Btn_Ok->click();
        EXPECT_EQ(d.Lab_Deck->text(), QStringLiteral("bad.nec"));
        EXPECT_TRUE(d.isVisible()) << "the dialog stays for another choice";
    });
    SetFileDialogHook({});
    ASSERT_EQ(asked.size(), 1u);
    // Without nec2c the cause is its absence; with it, the refusal.
    EXPECT_TRUE(asked[0].startsWith(bad + QLatin1Char('\r')));
    EXPECT_TRUE(asked[0].contains(Text(558)) || asked[0].contains(Text(557)))
        << asked[0].toStdString();
    EXPECT_EQ(PlaneReferenceOf(w.Slots[2]->Plans[1]), previous);
    EXPECT_FALSE(PlaneReferenceOf(w.Slots[2]->Plans[2]));
}

// A deck over a ground gives the upper half space only: the reference is
// set, and the user is told what it leaves out.
TEST_F(MainWindowFixture, ADeckOverAGroundIsUsedAndItsMissingHalfTold) {
    if (QStandardPaths::findExecutable(QStringLiteral("nec2c")).isEmpty())
        GTEST_SKIP() << "nec2c is not installed (scripts/packages.txt lists it)";
    TFrm_Main& w = Window();
    ShowDipole(w);
    QTemporaryDir folder;
    const QString monopole = WriteFile(folder, "monopole.nec",
                                       "CM monopole\nCE\nGW 1 11 0 0 0 0 0 0.25 0.001\nGE 1\n"
                                       "GN 1\nEX 0 1 1 0 1 0\nFR 0 1 0 0 299.792458 0\nEN\n");
    SetFileDialogHook([&](FileDialogRequest&) { return monopole; });
    WithDialog(w, [](TFrm_Reference& d) {
        d.Cmb_Model->setCurrentIndex(TFrm_Reference::EntryDeck);
        d.Btn_Ok->click();
    });
    SetFileDialogHook({});
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].startsWith(monopole + QLatin1Char('\r')));
    EXPECT_TRUE(asked[0].contains(Text(766))) << asked[0].toStdString();
    const std::optional<TPlaneReference> set = PlaneReferenceOf(w.Slots[2]->Plans[1]);
    ASSERT_TRUE(set);
    EXPECT_EQ(set->deckName, QStringLiteral("monopole.nec"));
}

// The Pattern Metrics window sets each plane beside its reference.
TEST_F(MainWindowFixture, MetricsWindowShowsTheReferenceRows) {
    QLocale::setDefault(QLocale::c());
    TFrm_Main& w = Window();
    ShowDipole(w);
    w.Mnu_MetricsClick();
    TFrm_Metrics& m = *w.findChild<TFrm_Metrics*>();
    const auto rowOf = [&](int text) {
        for (int row = 0; row < m.Grd_Metrics->rowCount(); ++row)
            if (m.Grd_Metrics->verticalHeaderItem(row)->text() == Text(text))
                return row;
        return -1;
    };
    ASSERT_GE(rowOf(563), 0);
    EXPECT_TRUE(m.Grd_Metrics->isRowHidden(rowOf(563))) << "no reference: no rows";

    TPlaneReference dipole;
    SetPlaneReference(w.Slots[2]->Plans[1], dipole);
    w.Mnu_MetricsClick();
    EXPECT_FALSE(m.Grd_Metrics->isRowHidden(rowOf(563)));
    EXPECT_EQ(m.Grd_Metrics->item(rowOf(563), 0)->text(), Text(538));
    EXPECT_EQ(m.Grd_Metrics->item(rowOf(564), 0)->text(), QStringLiteral("78.1"));
    EXPECT_EQ(m.Grd_Metrics->item(rowOf(567), 0)->text(), QStringLiteral("0.0 / 0.0"));
    EXPECT_EQ(m.Grd_Metrics->item(rowOf(563), 1)->text(), QStringLiteral("-"));
    EXPECT_TRUE(m.TabSeparatedText().contains(Text(567)));

    // The open window follows a choice made in the dialog.
    WithDialog(w, [](TFrm_Reference& d) {
        d.Cmb_Model->setCurrentIndex(TFrm_Reference::EntryNone);
        d.Btn_Ok->click();
    });
    EXPECT_TRUE(m.Grd_Metrics->isRowHidden(rowOf(563)));
}

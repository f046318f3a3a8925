/*
 * Carries out Set MSL Position and the plane rotation behind it. RotatePlan shifts a plane's
 * levels, its MSP and its half-power angles by whole degrees. FirstSelectedPlan finds the plane to
 * act on. TFrm_Main::RotateSelectedPlane turns that plane, records the change and refreshes the
 * cursor readouts or the data table. The dialog shows the plane's MSP each time it opens, checks
 * the typed angle on OK, and turns the plane by the typed angle minus its MSP.
 */
#include "Setmax.h"

#include "Main.h"
#include "antenna/PlaneSpread.h"
#include "graph/Tkwgant.h"
#include "platform/MessageBox.h"
#include "platform/NamedControl.h"
#include "platform/Rounding.h"
#include "platform/ScreenFacts.h"
#include "platform/ShowEvents.h"
#include "platform/Textes.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <iterator>

namespace {

// The small circle drawn after the MSP as its degree sign.
class DegreeSign : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(palette().windowText().color());
        p.drawEllipse(0, 0, 4, 4);
    }
};

// An angle of either sign brought into 0..359.
int Wrapped(int angle) {
    // C++ % keeps the sign of the dividend, hence the double modulo: Wrapped(-1) is (-1 + 360) %
    // 360 = 359, and Wrapped(725) is 5.
    return ((angle % AngleCount) + AngleCount) % AngleCount;
}

} // namespace

void RotatePlan(TPlan& plan, int n) {
    // A separate buffer is needed, since shifting in place would read levels that were already
    // overwritten.
    float turned[AngleCount];
    for (int k = 0; k < AngleCount; ++k)
        turned[k] = plan.Data[Wrapped(k - n)];
    std::copy(std::begin(turned), std::end(turned), plan.Data);
    plan.MSP = ModRound(AngleCount, plan.MSP + n + AngleCount);
    plan.HalfPower1 = ModRound(AngleCount, n + plan.HalfPower1 + AngleCount);
    plan.HalfPower2 = ModRound(AngleCount, n + plan.HalfPower2 + AngleCount);
    RotatePlaneSpread(plan, n);
}

int FirstSelectedPlan(const OneBasedArray<TAntenna*, SlotCount>& antennas) {
    // For example, slot 3 plane 2 gives 302; callers split the code with / 100 and % 100.
    for (int slot = 1; slot <= SlotCount; ++slot)
        for (int plane = 1; plane <= PlaneCount; ++plane)
            if (antennas[slot]->Plans[plane].Selected)
                return slot * 100 + plane;
    return -1;
}

void TFrm_Main::RotateSelectedPlane(int n) {
    // Only the first selected plane is turned, even when several are selected.
    const int code = FirstSelectedPlan(Slots);
    if (code != -1) {
        TAntenna* antenna = Slots[code / 100];
        RotatePlan(antenna->Plans[code % 100], n);
        // Both callers (Set MSL Position, a drag) keep the turn for Undo.
        PlaneChangeDone(code / 100, code % 100);
        antenna->Modified = true;
        AjusterTailleTab_Ant();
    }
    // The cursor readouts are refreshed at their unchanged angles, even when no plane was turned.
    if (CursorsShown()) {
        UpdateCursorData(1, GraphAnt1->Cursors[1]->Angle);
        UpdateCursorData(2, GraphAnt1->Cursors[2]->Angle);
    } else {
        UpdateDataTable();
    }
}

void TFrm_Main::Mnu_SetMaxClick() {
    // The dialog is built once and reused, so Txt_Specific keeps the last entry between openings.
    if (!Frm_SetMax)
        Frm_SetMax = new TFrm_SetMax(*this);
    Frm_SetMax->exec();
}

TFrm_SetMax::TFrm_SetMax(TFrm_Main& main) : QDialog(&main), main_(main) {
    setObjectName(QStringLiteral("Frm_SetMax"));
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // The size is fixed, and every control below is placed at absolute coordinates inside it.
    setFixedSize(208, 126);

    Grp_Angles = NamedControl<QGroupBox>(this, QStringLiteral("Grp_Angles"), 8, 4, 192, 80);
    Lab_From = NamedControl<QLabel>(Grp_Angles, QStringLiteral("Lab_From"), 12, 14, 60, 18);
    Lab_To = NamedControl<QLabel>(Grp_Angles, QStringLiteral("Lab_To"), 116, 14, 60, 18);
    Lab_Max = NamedControl<QLabel>(Grp_Angles, QStringLiteral("Lab_Max"), 12, 40, 44, 22);
    Lab_Max->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Lab_Max->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Sha_Degree = NamedControl<DegreeSign>(Grp_Angles, QStringLiteral("Sha_Degree"), 59, 40, 5, 5);
    Lab_Arrow = NamedControl<QLabel>(Grp_Angles, QStringLiteral("Lab_Arrow"), 72, 42, 36, 18);
    Lab_Arrow->setText(QStringLiteral("--->"));
    Txt_Specific =
        NamedControl<QLineEdit>(Grp_Angles, QStringLiteral("Txt_Specific"), 116, 40, 60, 22);
    Btn_Ok = NamedControl<QPushButton>(this, QStringLiteral("Btn_Ok"), 24, 92, 75, 25);
    Btn_Ok->setDefault(true);
    Btn_Cancel = NamedControl<QPushButton>(this, QStringLiteral("Btn_Cancel"), 109, 92, 75, 25);

    connect(Btn_Ok, &QPushButton::clicked, this, &TFrm_SetMax::Btn_OkClick);
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TFrm_SetMax::showEvent(QShowEvent* event) {
    if (IsRealShow(event))
        FormShow();
    QDialog::showEvent(event);
}

void TFrm_SetMax::FormShow() {
    setWindowTitle(Text(324));
    Lab_From->setText(Text(325));
    Lab_To->setText(Text(326));
    Btn_Ok->setText(Text(148));
    Btn_Cancel->setText(Text(149));
    const int code = FirstSelectedPlan(main_.Slots);
    if (code != -1)
        Lab_Max->setText(QString::number(main_.Slots[code / 100]->Plans[code % 100].MSP));
    // On the first opening the field shows 0; later openings keep the last valid entry.
    if (Txt_Specific->text().isEmpty())
        Txt_Specific->setText(QStringLiteral("0"));
    CentreOnScreen(*this);
    Btn_Ok->setFocus();
}

void TFrm_SetMax::Btn_OkClick() {
    const QString text = Txt_Specific->text();
    bool isInteger = false;
    // toInt fails on empty text, decimals such as 12.5 and other non-integer text.
    const int angle = text.toInt(&isInteger);
    // A position off the circle is refused like any other bad entry: taken
    // as 0 it would turn the plane where the user never meant it to go.
    if (!isInteger || angle < 0 || angle >= AngleCount) {
        MessageBox(Text(802).arg(text), Text(250), MB_OK | MB_ICONERROR);
        return;
    }
    // A plane already there is left as it is, and its folder unmodified.
    const int code = FirstSelectedPlan(main_.Slots);
    if (code != -1 && angle != main_.Slots[code / 100]->Plans[code % 100].MSP) {
        // The plane is remembered before the turn, so the record holds the plane as it was.
        main_.RememberPlane(code / 100, code % 100);
        // If the MSP is 30 and 90 is typed, the plane is turned by 60 degrees.
        main_.RotateSelectedPlane(angle - main_.Slots[code / 100]->Plans[code % 100].MSP);
    }
    // The graph is redrawn and the dialog closed even when there was no selected plane to turn.
    main_.RedrawGraph();
    accept();
}

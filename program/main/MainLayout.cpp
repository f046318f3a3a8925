#include "Main.h"

#include "platform/Rounding.h"
#include "graph/Tkwgant.h"
#include "graph/Tkwlabel.h"
#include "main/TabControl.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

namespace {

constexpr int GraphSize = 380;
constexpr int LargeGraphSize = 476;
constexpr int ScrollBarThickness = 16;

// Geometry and font size of one acquisition-panel control, for normal and for
// large system fonts.
struct DaqPlacement {
    QRect normal;
    int normalPoints;
    QRect large;
    int largePoints;
};

struct DaqControls {
    QWidget* widget;
    DaqPlacement placement;
};

int Bottom(const QWidget* w) {
    return w->y() + w->height();
}

int Right(const QWidget* w) {
    return w->x() + w->width();
}

void SetPointSize(QWidget* w, int points) {
    QFont font = w->font();
    font.setPointSize(points);
    w->setFont(font);
}

} // namespace

QRect TFrm_Main::Design(int left, int top, int width, int height) const {
    if (LargeFonts == 0)
        return QRect(left, top, width, height);
    const double f = 120.0 / 96.0;
    return QRect(Round(left * f), Round(top * f), Round(width * f), Round(height * f));
}

void TFrm_Main::PlaceAcquisitionControls() {
    const DaqControls controls[] = {
        {Lab_Signal, {{4, 4, 105, 13}, 8, {5, 5, 131, 16}, 8}},
        {Lab_Position, {{4, 4, 105, 13}, 8, {5, 5, 131, 16}, 8}},
        {Pan_AffSignal, {{12, 20, 89, 33}, 8, {15, 25, 111, 41}, 8}},
        {Pan_AffPosition, {{12, 20, 89, 33}, 14, {15, 25, 111, 41}, 14}},
        // The level and position values are two pixels higher than designed,
        // about the same centre, so that a whole line of their 14-point font
        // fits; the attenuation caption spans the panel like the panel's own
        // caption, centred, since the free fonts are a little wider than the
        // one the panel was measured with.
        {Lab_AffSignal, {{12, 6, 48, 22}, 14, {15, 8, 60, 27}, 14}},
        {Lab_AffPosition, {{12, 6, 48, 22}, 14, {15, 8, 60, 27}, 14}},
        {Lab_Attenu, {{4, 56, 105, 13}, 8, {5, 70, 131, 16}, 8}},
        {Pan_Attenu, {{42, 73, 29, 18}, 8, {53, 91, 36, 23}, 8}},
        {SBtn_Att_mm, {{5, 73, 17, 17}, 8, {6, 91, 22, 22}, 8}},
        {SBtn_Att_m, {{21, 73, 17, 17}, 8, {26, 91, 22, 22}, 8}},
        {SBtn_Att_p, {{74, 73, 17, 17}, 8, {93, 91, 21, 22}, 8}},
        {Sbtn_Att_pp, {{90, 73, 17, 17}, 8, {113, 91, 21, 22}, 8}},
        {Btn_Reset, {{16, 64, 81, 25}, 8, {15, 80, 111, 31}, 8}},
    };
    for (const DaqControls& c : controls) {
        const bool large = LargeFonts == 1;
        c.widget->setGeometry(large ? c.placement.large : c.placement.normal);
        SetPointSize(c.widget, large ? c.placement.largePoints : c.placement.normalPoints);
    }
}

void TFrm_Main::PlaceGraphControls(int side) {
    GraphAnt1->setGeometry(0, 0, side, side);
    ScrH_Graph->setGeometry(0, side - ScrollBarThickness, side - ScrollBarThickness,
                            ScrollBarThickness);
    ScrV_Graph->setGeometry(side - ScrollBarThickness, 0, ScrollBarThickness,
                            side - ScrollBarThickness);
    Sha_Coin->setGeometry(side - ScrollBarThickness, side - ScrollBarThickness, ScrollBarThickness,
                          ScrollBarThickness);
}

void TFrm_Main::PositionnerControles() {
    const bool large = LargeFonts == 1;

    const int graphSize = large ? LargeGraphSize : GraphSize;
    PlaceGraphControls(graphSize);
    GraphAnt1->ResizeBitmap();
    Btn_Cancel->setGeometry(Design(4, 4, 75, 25));

    PlaceAcquisitionControls();
    const int dataRight = Right(Lab_Ant_Data[1][1][3]);
    Pan_Daq->setGeometry(graphSize + 3, 0, dataRight + 32, Bottom(Sbtn_Att_pp) + 10);

    const int panelWidth = Pan_Daq->width();
    const int sideWidth = Round((panelWidth - 20) / 2.0);
    Pan_Signal->setGeometry(0, 3, sideWidth, Pan_Daq->height() - 3);
    Pan_Position->setGeometry(panelWidth - sideWidth - 1, 3, sideWidth, Pan_Daq->height() - 3);

    Tab_Ant->setGeometry(7, 15, dataRight + (large ? 21 : 17), Bottom(Pan_Ant2) + 4);
    for (QFrame* panel : {Pan_Ant1, Pan_Ant2})
        panel->resize(Tab_Ant->width() - 8, panel->height());

    GrpDataFiles->setGeometry(Pan_Daq->x(), Bottom(Pan_Daq) + 4, panelWidth,
                              Bottom(Tab_Ant) + (large ? 28 : 10));

    Pan_Cursor->setGeometry(Pan_Daq->x(), Bottom(GrpDataFiles) + (large ? 16 : 6),
                            Right(Lab_Cur_Data3), Bottom(Lab_Cur_Data3));

    const int daqRight = Right(Pan_Daq);
    const int width = daqRight < 623 ? 640 : daqRight + 17;
    const int height = qMax(480, graphSize + (large ? 125 : 110));
    // The designed size is the smallest; a window the user made larger keeps
    // its size and the work area grows into it.
    // A window at the designed size follows the designed size.
    const bool designedSize = !laidOut_ || size() == minimumSize();
    setMinimumSize(width, height);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    DesignedGraphSize = graphSize;
    DesignedPanelLeft = Pan_Daq->x();
    if (designedSize)
        resize(width, height);
    else
        resize(size().expandedTo(minimumSize()));
    if (!laidOut_) {
        laidOut_ = true;
        move(0, 0);
    }
    GrowWorkArea();
}

/*
 * Switches the main window to a full-screen acquisition display. It sets ViewMode 5, hides the
 * graph, scroll bars, cursor panel, tabs and file group, and places the signal, position and
 * attenuation controls at fixed rectangles with larger fonts. LeaveFullScreen shows the graph,
 * tabs and file group again, shows the cursor panel if SBtn_Cursor is checked, and leaves places
 * and fonts to PositionnerControles.
 */
#include "Main.h"

#include "graph/Tkwgant.h"
#include "main/TabControl.h"

#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

namespace {

// Full-screen size of the level and position displays: 0 points keeps the font.
struct FullScreenPlace {
    QWidget* widget;
    QRect geometry;
    int points;
};

void SetFullScreenPointSize(QWidget* w, int points) {
    QFont font = w->font();
    // Only the point size changes; the family and style are kept.
    font.setPointSize(points);
    w->setFont(font);
}

} // namespace

void TFrm_Main::Mnu_FullScreenClick() {
    setCursor(Qt::WaitCursor);
    ViewMode = 5;
    ApplyViewRules(Mnu_FullScreen, nullptr);
    QWidget* const hidden[] = {GraphAnt1,  ScrH_Graph, ScrV_Graph,  Sha_Coin,
                               Pan_Cursor, Tab_Ant,    GrpDataFiles};
    for (QWidget* control : hidden)
        control->hide();

    // With LargeFonts at 1 the acquisition panel is the window height less 115 pixels; otherwise
    // it is 380 pixels.
    const int daqHeight = LargeFonts == 1 ? height() - 115 : 380;
    // Rectangles are in parent coordinates, as setGeometry takes them.
    const FullScreenPlace places[] = {
        {Pan_Daq, {0, 0, 632, daqHeight}, 0},      {Pan_Signal, {8, 60, 301, 287}, 0},
        {Pan_Position, {322, 60, 301, 287}, 0},    {Lab_Signal, {4, 4, 290, 39}, 14},
        {Lab_Position, {4, 4, 290, 39}, 14},       {Pan_AffSignal, {12, 48, 277, 127}, 24},
        {Pan_AffPosition, {12, 48, 277, 127}, 24}, {Lab_AffSignal, {4, 30, 180, 93}, 48},
        {Lab_AffPosition, {28, 30, 180, 93}, 48},  {Lab_Attenu, {24, 192, 253, 27}, 14},
        {Pan_Attenu, {116, 228, 71, 37}, 18},      {SBtn_Att_mm, {75, 238, 17, 17}, 0},
        {SBtn_Att_m, {91, 238, 17, 17}, 0},        {SBtn_Att_p, {195, 238, 17, 17}, 0},
        {Sbtn_Att_pp, {211, 238, 17, 17}, 0},      {Btn_Reset, {60, 198, 193, 55}, 14},
    };
    for (const FullScreenPlace& p : places) {
        p.widget->setGeometry(p.geometry);
        if (p.points != 0)
            SetFullScreenPointSize(p.widget, p.points);
    }
    unsetCursor();
}

void TFrm_Main::LeaveFullScreen() {
    Mnu_FullScreen->setChecked(false);
    for (QWidget* control : {static_cast<QWidget*>(GraphAnt1), static_cast<QWidget*>(Tab_Ant),
                             static_cast<QWidget*>(GrpDataFiles)})
        control->show();
    EnableFileCommands(true);
    Pan_Cursor->setVisible(SBtn_Cursor->isChecked());
    // The normal or large-fonts places and fonts of the displays come back
    // with the layout.
    PositionnerControles();
}

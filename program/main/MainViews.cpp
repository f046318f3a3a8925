#include "Main.h"

#include "graph/ReferenceTraces.h"
#include "graph/SlotViews.h"
#include "graph/Tkwgant.h"
#include "main/TabControl.h"
#include "platform/HeldClose.h"
#include "platform/Rounding.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolButton>

namespace {

// The scroll bars show the viewing angles. Their change handlers would
// redraw the view being drawn, so they are not told.
void ShowViewAngles(TFrm_Main& w) {
    const QSignalBlocker vertical(w.ScrV_Graph);
    const QSignalBlocker horizontal(w.ScrH_Graph);
    w.ScrV_Graph->setValue(Round(w.GraphAnt1->Elevation));
    w.ScrH_Graph->setValue(Round(w.GraphAnt1->Azimuth));
}

void EnableScrollBars(TFrm_Main& w, bool on) {
    w.ScrV_Graph->setEnabled(on);
    w.ScrH_Graph->setEnabled(on);
}

// The controls that could change the antenna or the view while a 3D drawing
// lets window messages run. The attenuation buttons come back only while
// the module is connected.
void EnableDuring3D(TFrm_Main& w, bool on) {
    QWidget* const controls[] = {w.SBtn_Open, w.Sbtn_Info,      w.SBtn_Save, w.SBtn_Print,
                                 w.SBtn_2D,   w.SBtn_Cartesian, w.SBtn_EH,   w.Tab_Ant};
    for (QWidget* control : controls)
        control->setEnabled(on);
    for (QMenu* menu : {w.Mnu_File, w.Mnu_Edit, w.Mnu_View, w.Mnu_Options, w.Mnu_Help})
        menu->menuAction()->setEnabled(on);
    for (QWidget* button : {w.SBtn_Att_mm, w.SBtn_Att_m, w.SBtn_Att_p, w.Sbtn_Att_pp})
        button->setEnabled(on && Connected);
}

} // namespace

void TFrm_Main::RedrawEH(QPainter& canvas) {
    ShowViewAngles(*this);
    const TPlans& planes = Slots[SelectedSlot]->Plans;
    GraphAnt1->DrawEHView(canvas, planes[1].Data, planes[2].Data, planes[1].Empty, planes[2].Empty);
    // The view has shown its image; the reference outlines go over it.
    DrawEHReferences(*GraphAnt1, GraphAnt1->BitmapCanvas(), planes);
    GraphAnt1->Paint();
    UpdateDataTable();
}

void TFrm_Main::RedrawCartesian(QPainter& canvas) {
    DrawCartesianSlots(*GraphAnt1, canvas, Slots);
    GraphAnt1->Paint();
    UpdateDataTable();
}

void TFrm_Main::Redraw3D(QPainter& canvas) {
    if (Drawing3D)
        return;
    Drawing3D = true;
    setCursor(Qt::WaitCursor);
    ShowViewAngles(*this);
    Btn_Cancel->show();
    EnableScrollBars(*this, false);

    const TPlan& e = Slots[SelectedSlot]->Plans[1];
    const TPlan& h = Slots[SelectedSlot]->Plans[2];
    if (e.Empty || h.Empty) {
        GraphAnt1->Draw3DAxes(canvas);
    } else {
        EnableDuring3D(*this, false);
        {
            // Closing the window mid-drawing would free the picture and the
            // antennas under it: the close cancels the drawing and waits for its end.
            const HeldClose closeHold(*this, [this] { GraphAnt1->Cancel3D = true; });
            GraphAnt1->Draw3DView(canvas, e.Data, h.Data, e.MSP);
        }
        EnableDuring3D(*this, true);
    }

    if (!Btn_Cancel->isHidden())
        Btn_Cancel->hide();
    EnableScrollBars(*this, true);
    UpdateDataTable();
    unsetCursor();
    Drawing3D = false;
    // The window may have changed size while the drawing let messages run.
    GrowWorkArea();
}

void TFrm_Main::Btn_CancelClick() {
    GraphAnt1->Cancel3D = true;
    Btn_Cancel->hide();
}

void TFrm_Main::ConnectGraphCommands() {
    connect(Btn_Cancel, &QPushButton::clicked, this, &TFrm_Main::Btn_CancelClick);
}

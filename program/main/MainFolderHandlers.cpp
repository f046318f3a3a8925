#include "Main.h"

#include "main/TabControl.h"

#include <QEvent>
#include <QFrame>
#include <QMouseEvent>
#include <QToolButton>

#include <functional>

namespace {

// Left clicks and double clicks on a folder panel. Its title, headers and
// value labels do not take the mouse, so their clicks reach the panel too.
class PanelMouse : public QObject {
public:
    PanelMouse(QObject* panel, std::function<void()> click, std::function<void()> doubleClick)
        : QObject(panel), click_(std::move(click)), doubleClick_(std::move(doubleClick)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick)
            return false;
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return false;
        (type == QEvent::MouseButtonPress ? click_ : doubleClick_)();
        return true;
    }

private:
    std::function<void()> click_;
    std::function<void()> doubleClick_;
};

} // namespace

void TFrm_Main::ConnectFolderHandlers() {
    connect(Tab_Ant, &TTabControl::Change, this, &TFrm_Main::Tab_AntChange);
    QFrame* panels[2] = {Pan_Ant1, Pan_Ant2};
    for (int panel = 1; panel <= 2; ++panel) {
        QFrame* frame = panels[panel - 1];
        frame->installEventFilter(new PanelMouse(
            frame, [this, panel] { Pan_AntClick(panel); },
            [this, panel] { Pan_AntDblClick(panel); }));
        for (int row = 1; row <= PlaneCount; ++row)
            connect(SBtn_Ant_View[panel][row], &QToolButton::clicked, this,
                    [this, panel, row] { SBtn_Ant_ViewClick(panel, row); });
    }
}

void TFrm_Main::Tab_AntChange() {
    ClearSelection();
    SelectAntenne(PanelSlot(1));
    if (RedrawNeeded)
        RedrawGraph();
}

void TFrm_Main::ShowAllPlanes(int slot) {
    for (TPlan& plan : Slots[slot]->Plans) {
        if (!plan.Empty) {
            plan.Visible = true;
            RedrawNeeded = true;
        }
    }
    SelectAntenne(slot);
}

void TFrm_Main::Pan_AntClick(int panel) {
    ShowAllPlanes(PanelSlot(panel));
    ClearSelection();
    if (RedrawNeeded)
        RedrawGraph();
}

void TFrm_Main::Pan_AntDblClick(int panel) {
    // The upper panel answers in the 2D and Cartesian views, the lower one in 2D only.
    if (!(ViewMode == 1 || (panel == 1 && ViewMode == 4)))
        return;
    ClearSelection();
    // The panel's folder alone stays shown, the acquisition slot included in the hiding.
    const int shownSlot = PanelSlot(panel);
    for (int slot = 1; slot <= SlotCount; ++slot) {
        for (TPlan& plan : Slots[slot]->Plans) {
            if (!plan.Empty)
                plan.Visible = slot == shownSlot;
        }
    }
    Update_SBtn_View_Down();
    RedrawGraph();
}

void TFrm_Main::SBtn_Ant_ViewClick(int panel, int row) {
    TPlan& plan = Slots[PanelSlot(panel)]->Plans[row];
    plan.Visible = !plan.Visible;
    plan.Selected = false;
    RedrawGraph();
}

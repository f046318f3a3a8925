/*
 * Switches the graph between its views and wires the view commands. Each view command sets
 * ViewMode, checks its menu item and presses its tool button. It then applies the rule set that
 * ViewRules returns for that mode to the drag state, scroll bars, selection, cursors and the
 * enabling of command groups. A menu item and its button both end in the same command, so both
 * paths reach ApplyViewRules and a redraw. The scroll bars pass the view angles to GraphAnt1; the
 * E/H view redraws at each change and the 3D view only when a change ends.
 */
#include "Main.h"

#include "graph/Tkwgant.h"
#include "main/ScrollChangeEnd.h"
#include "main/ViewRules.h"

#include <QAction>
#include <QButtonGroup>
#include <QFrame>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

namespace {

// Sets a group of commands as a view's rule says.
template <typename SetEnabled> void Apply(TEnabling rule, SetEnabled setEnabled) {
    // Enable and Disable set the group outright. EnableWhenConnected only ever turns it on, and
    // only while Connected, otherwise leaving it as it was. Keep and FollowPlanes leave it
    // untouched here.
    switch (rule) {
    case TEnabling::Enable:
        setEnabled(true);
        break;
    case TEnabling::Disable:
        setEnabled(false);
        break;
    case TEnabling::EnableWhenConnected:
        if (Connected)
            setEnabled(true);
        break;
    case TEnabling::Keep:
    case TEnabling::FollowPlanes:
        break;
    }
}

// Exactly the passed item ends up checked; an item outside these five leaves all five unchecked.
void CheckViewItem(TFrm_Main& w, QAction* checked) {
    for (QAction* item : {w.Mnu_G2D, w.Mnu_GEH, w.Mnu_G3D, w.Mnu_Cartesian, w.Mnu_FullScreen})
        item->setChecked(item == checked);
}

} // namespace

// If down is none of the four buttons, all four end up raised; the group's previous exclusivity is
// then restored.
void TFrm_Main::PressViewButton(QToolButton* down) {
    // The group would refuse to let its pressed button go up.
    const bool exclusive = ViewButtons->exclusive();
    ViewButtons->setExclusive(false);
    for (QToolButton* button : {SBtn_2D, SBtn_EH, SBtn_3D, SBtn_Cartesian})
        button->setChecked(button == down);
    ViewButtons->setExclusive(exclusive);
}

void TFrm_Main::ApplyViewRules(QAction* checkedItem, QToolButton* downButton) {
    // The rules are looked up for the ViewMode the caller has already set, so ViewMode must change
    // before this call.
    const TViewRules& rules = ViewRules(ViewMode);
    // A drag ends with the view it began in.
    CursorDragging = false;
    PlaneDragging = false;
    ViewDragging = false;
    CheckViewItem(*this, checkedItem);
    PressViewButton(downButton);
    // This comes after PressViewButton, which restores the old exclusivity, so this line decides
    // the group's final setting for the new view.
    ViewButtons->setExclusive(!rules.AllowAllUp);
    for (QWidget* bar : {static_cast<QWidget*>(ScrH_Graph), static_cast<QWidget*>(ScrV_Graph),
                         static_cast<QWidget*>(Sha_Coin)})
        bar->setVisible(rules.ScrollBars);
    if (rules.ClearsSelection)
        ClearSelection();
    // The button is raised too, so that it matches the hidden cursors.
    if (rules.TurnsCursorsOff && CursorsShown()) {
        SBtn_Cursor->setChecked(false);
        ShowCursors(false);
    }
    // Enabling runs last, once the selection and cursors are settled.
    ApplyViewEnabling();
}

void TFrm_Main::ApplyViewEnabling() {
    const TViewRules& rules = ViewRules(ViewMode);
    Apply(rules.CursorCommand, [this](bool on) {
        SBtn_Cursor->setEnabled(on);
        Mnu_Cursors->setEnabled(on);
    });
    Apply(rules.AcquisitionMenu, [this](bool on) { Mnu_Daq->menuAction()->setEnabled(on); });
    Apply(rules.RunCommands, [this](bool on) {
        SBtn_Start->setEnabled(on);
        Mnu_Start->setEnabled(on);
        SBtn_Offset->setEnabled(on);
        Mnu_Offset->setEnabled(on);
    });
    Apply(rules.PositionReset, [this](bool on) {
        Btn_Reset->setEnabled(on);
        Mnu_Reset->setEnabled(on);
    });
    // Only the row buttons act on FollowPlanes: Update_SBtn_View_Enabled decides them instead of
    // the rule.
    if (rules.RowButtons == TEnabling::FollowPlanes) {
        Update_SBtn_View_Enabled();
    } else {
        Apply(rules.RowButtons, [this](bool on) {
            // Panel 2's rows are set only while Pan_Ant2 is shown; each panel's rows 1 to
            // PlaneCount are covered.
            for (int panel = 1; panel <= 2; ++panel) {
                if (panel == 1 || !Pan_Ant2->isHidden())
                    for (int row = 1; row <= PlaneCount; ++row)
                        SBtn_Ant_View[panel][row]->setEnabled(on);
            }
        });
    }
    Apply(rules.FileCommands, [this](bool on) { EnableFileCommands(on); });
}

// The View menu is not among these menus, so the view commands stay reachable while file commands
// are off.
void TFrm_Main::EnableFileCommands(bool on) {
    for (QToolButton* button : {SBtn_Open, Sbtn_Info, SBtn_Save, SBtn_Print})
        button->setEnabled(on);
    for (QMenu* menu : {Mnu_File, Mnu_Edit, Mnu_Options, Mnu_Help})
        menu->menuAction()->setEnabled(on);
}

// The button is already toggled when clicked fires, so an unchecked button means the click raised
// it, and nothing happens. Unlike the other views, the redraw is skipped when 2D was already
// shown, unless RedrawNeeded is set.
void TFrm_Main::SBtn_2DClick() {
    if (!SBtn_2D->isChecked())
        return;
    // Mode 5 is left through LeaveFullScreen before the new mode replaces it.
    if (ViewMode == 5)
        LeaveFullScreen();
    const bool changed = ViewMode != 1;
    ViewMode = 1;
    ApplyViewRules(Mnu_G2D, SBtn_2D);
    if (changed || RedrawNeeded)
        RedrawGraph();
}

void TFrm_Main::SBtn_EHClick() {
    if (!SBtn_EH->isChecked())
        return;
    if (ViewMode == 5)
        LeaveFullScreen();
    ViewMode = 2;
    ApplyViewRules(Mnu_GEH, SBtn_EH);
    RedrawGraph();
}

void TFrm_Main::SBtn_3DClick() {
    // The 3D drawing lets window messages run: a start meanwhile is ignored.
    if (!SBtn_3D->isChecked() || Drawing3D)
        return;
    if (ViewMode == 5)
        LeaveFullScreen();
    ViewMode = 3;
    ApplyViewRules(Mnu_G3D, SBtn_3D);
    RedrawGraph();
}

// This handler does not test the button's state, so a click that raises the Cartesian button still
// selects the Cartesian view.
void TFrm_Main::SBtn_CartesianClick() {
    if (ViewMode == 5)
        LeaveFullScreen();
    ViewMode = 4;
    ApplyViewRules(Mnu_Cartesian, SBtn_Cartesian);
    RedrawGraph();
}

// The angle reaches GraphAnt1 in every view. For example, in the 3D view a bar moved from 30 to 60
// sets each angle on the way, but the view is drawn once, at the end.
void TFrm_Main::ScrGraphChange(QScrollBar* bar, bool scrollEnded) {
    // The vertical bar gives the elevation, the horizontal one the azimuth.
    const auto position = static_cast<float>(bar->value());
    if (bar == ScrV_Graph)
        GraphAnt1->SetViewAngles(position, GraphAnt1->Azimuth);
    else
        GraphAnt1->SetViewAngles(GraphAnt1->Elevation, position);
    // The bars turn only the E/H and 3D views: the E/H view at each new
    // value, the 3D view, slow to draw, once the change is finished.
    if ((ViewMode == 2 && !scrollEnded) || (ViewMode == 3 && scrollEnded))
        RedrawGraph();
}

void TFrm_Main::ConnectViewCommands() {
    const struct {
        QToolButton* button;
        QAction* item;
        void (TFrm_Main::*command)();
    } views[] = {
        {SBtn_2D, Mnu_G2D, &TFrm_Main::SBtn_2DClick},
        {SBtn_EH, Mnu_GEH, &TFrm_Main::SBtn_EHClick},
        {SBtn_3D, Mnu_G3D, &TFrm_Main::SBtn_3DClick},
        {SBtn_Cartesian, Mnu_Cartesian, &TFrm_Main::SBtn_CartesianClick},
    };
    for (const auto& v : views) {
        // The clicked(bool) signal may connect to a slot without arguments; the checked state is
        // read from the button instead.
        connect(v.button, &QToolButton::clicked, this, v.command);
        // A menu item presses its button and runs the button's command.
        connect(v.item, &QAction::triggered, this, [this, v] {
            PressViewButton(v.button);
            (this->*v.command)();
        });
    }
    connect(Mnu_FullScreen, &QAction::triggered, this, &TFrm_Main::Mnu_FullScreenClick);
    connect(Mnu_MenuBar, &QAction::triggered, this, &TFrm_Main::Mnu_MenuBarClick);
    WatchEscapeKey();
    connect(Mnu_ToolBar, &QAction::triggered, this, &TFrm_Main::Mnu_ToolBarClick);
    connect(Mnu_StatusBar, &QAction::triggered, this, &TFrm_Main::Mnu_StatusBarClick);
    connect(SBtn_Cursor, &QToolButton::clicked, this, &TFrm_Main::SBtn_CursorClick);
    // setChecked emits no clicked signal, so the item toggles the button and then runs its command
    // itself.
    connect(Mnu_Cursors, &QAction::triggered, this, [this] {
        SBtn_Cursor->setChecked(!SBtn_Cursor->isChecked());
        SBtn_CursorClick();
    });
    connect(Mnu_Set3dB, &QAction::triggered, this, &TFrm_Main::Mnu_Set3dBClick);
    // Mnu_OptionsClick runs each time the Options menu is about to open, not when an item is
    // chosen.
    connect(Mnu_Options, &QMenu::aboutToShow, this, &TFrm_Main::Mnu_OptionsClick);
    connect(Mnu_DelSelPlane, &QAction::triggered, this, &TFrm_Main::Mnu_DelSelPlaneClick);
    // Both delete items share one handler.
    connect(Mnu_Delete2, &QAction::triggered, this, &TFrm_Main::Mnu_DelSelPlaneClick);

    for (QScrollBar* bar : {ScrH_Graph, ScrV_Graph}) {
        connect(bar, &QScrollBar::valueChanged, this, [this, bar] { ScrGraphChange(bar, false); });
        // valueChanged reports every value with scrollEnded false; TScrollChangeEnd reports once a
        // change is finished, with scrollEnded true.
        new TScrollChangeEnd(*bar, [this, bar] { ScrGraphChange(bar, true); });
    }
    ConnectGraphMouse();
}

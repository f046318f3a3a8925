/*
 * Wires the recent-file, preferences, colour and help items and sets the help contexts. Each
 * dialog is created on first use and reused after that. The accessors let the dialogs reach the
 * slots, the current slot and the graph. ApplyLanguage refreshes the help file, the captions and
 * the hints for a language offset.
 */
#include "Main.h"

#include "graph/Tkwgant.h"
#include "settings/ChooseColor.h"
#include "settings/PopUpChooseColor.h"
#include "settings/Prefer.h"

#include <QAction>

void TFrm_Main::ConnectSettingsCommands() {
    QAction* const entries[] = {File00, File01, File02, File03};
    for (int i = 0; i < 4; ++i)
        connect(entries[i], &QAction::triggered, this, [this, i] { File00Click(i); });
    connect(Mnu_Preferences, &QAction::triggered, this, &TFrm_Main::Mnu_PreferencesClick);
    connect(mnu_ChooseColor, &QAction::triggered, this, &TFrm_Main::mnu_ChooseColorClick);
    connect(Mnu_ChangeSelColor, &QAction::triggered, this, &TFrm_Main::Mnu_ChangeSelColorClick);
    connect(Mnu_Color2, &QAction::triggered, this, &TFrm_Main::Mnu_ChangeSelColorClick);
    connect(Mnu_Contents, &QAction::triggered, this, &TFrm_Main::Mnu_ContentsClick);
    connect(Mnu_Search, &QAction::triggered, this, &TFrm_Main::Mnu_SearchClick);
    // This comes last because it reads the finished menus and installs the F1 filter.
    SetHelpContexts();
}

void TFrm_Main::Mnu_PreferencesClick() {
    if (!Frm_Prefer)
        Frm_Prefer = new TFrm_Prefer(*this, this);
    Frm_Prefer->exec();
    // The zero position may have changed: the offset marker is placed again
    // at the shown position plus the offset, and the folder shown anew.
    if (GraphAnt1->MarkerShown)
        GraphAnt1->SetMarker(static_cast<float>(Acquisition.ShownPosition + Acquisition.Offset));
    // After the dialog, the selection is cleared and the current slot selected again, and then the
    // graph is redrawn once.
    ClearSelection();
    SelectAntenne(SelectedSlot);
    RedrawGraph();
}

void TFrm_Main::mnu_ChooseColorClick() {
    if (!Frm_ChooseColor)
        Frm_ChooseColor = new TFrm_ChooseColor(*this, this);
    Frm_ChooseColor->exec();
}

void TFrm_Main::Mnu_ChangeSelColorClick() {
    if (!Frm_PopUpChooseColor)
        Frm_PopUpChooseColor = new TFrm_PopUpChooseColor(*this, this);
    Frm_PopUpChooseColor->exec();
}

TAntenna* TFrm_Main::SlotAntenna(int slot) const {
    return Slots[slot];
}

int TFrm_Main::CurrentSlot() const {
    return SelectedSlot;
}

TGraphAnt& TFrm_Main::Graph() const {
    return *GraphAnt1;
}

// The help file is set first, then the window captions, the menu captions and the hints.
void TFrm_Main::ApplyLanguage(int offset) {
    SetHelpFile(offset);
    RefreshMainCaptions(offset);
    RefreshMenuCaptions(offset);
    RefreshHints();
}

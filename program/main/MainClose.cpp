#include "Main.h"

#include "graph/Tkwgant.h"
#include "platform/MessageBox.h"
#include "settings/Config.h"
#include "settings/PlaneColorStore.h"
#include "platform/Textes.h"

#include "Daq.h"

bool TFrm_Main::FormCloseQuery() {
    bool canClose = true;
    const int selectedBefore = SelectedSlot;
    // Every modified folder is asked about, even after a Cancel.
    for (int slot = 2; slot <= SlotCount; ++slot) {
        if (!Slots[slot]->Modified)
            continue;
        const int answer = MessageBox(Slots[slot]->FileName + QLatin1Char('\r') + Text(257),
                                      Text(250), MB_YESNOCANCEL | MB_ICONWARNING);
        if (answer == IDYES) {
            SelectAntenne(slot);
            Mnu_SaveClick();
            if (Slots[slot]->Modified)
                canClose = false;
        } else if (answer == IDCANCEL) {
            canClose = false;
        }
    }
    if (SelectedSlot != selectedBefore)
        SelectAntenne(selectedBefore);
    return canClose;
}

void TFrm_Main::FormClose() {
    closed_ = true;
    SaveWindowPlacement();
    // No reading may arrive once the slots are gone: the display timer stops
    // and the module is let go before anything is freed.
    SetTimerInterval(0);
    if (Connected)
        Reset_Interface(PortAddress + 1, PortAddress);
    Connected = false;
    GraphAnt1->FreeResources();
    for (TAntenna*& antenna : Slots) {
        TAntenna::Release(antenna);
        antenna = nullptr;
    }
    SavePlaneColors();
}

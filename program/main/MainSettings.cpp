#include "Main.h"

#include <QAction>

void TFrm_Main::ConnectSettingsCommands() {
    connect(Mnu_Contents, &QAction::triggered, this, &TFrm_Main::Mnu_ContentsClick);
    connect(Mnu_Search, &QAction::triggered, this, &TFrm_Main::Mnu_SearchClick);
    SetHelpContexts();
}

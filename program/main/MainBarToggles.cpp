#include "Main.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QStatusBar>
#include <QToolBar>

void TFrm_Main::ShowMenus(bool on) {
    for (QMenu* menu : {Mnu_File, Mnu_Edit, Mnu_View, Mnu_Daq, Mnu_Options, Mnu_Help})
        menu->menuAction()->setVisible(on);
}

void TFrm_Main::Mnu_MenuBarClick() {
    // The item acts only while checked; the click has already turned the
    // check over.
    if (Mnu_MenuBar->isChecked()) {
        Mnu_MenuBar->setChecked(false);
        return;
    }
    ShowMenus(false);
}

void TFrm_Main::Mnu_ToolBarClick() {
    const bool shown = Pan_ToolBar->isHidden();
    Pan_ToolBar->setVisible(shown);
    Mnu_ToolBar->setChecked(shown);
}

void TFrm_Main::Mnu_StatusBarClick() {
    const bool shown = Pan_Status->isHidden();
    Pan_Status->setVisible(shown);
    Mnu_StatusBar->setChecked(shown);
}

void TFrm_Main::keyPressEvent(QKeyEvent* event) {
    // Escape brings a hidden menu bar back. Keys the focused control leaves,
    // Btn_Reset's among them, come here.
    if (event->key() == Qt::Key_Escape) {
        ShowMenus(true);
        Mnu_MenuBar->setChecked(true);
    }
    QMainWindow::keyPressEvent(event);
}

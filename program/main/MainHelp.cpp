#include "Main.h"

#include "settings/HelpWindow.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>

namespace {

// F1 anywhere in the program opens help at the context of the active item:
// the highlighted menu item while a menu is open, else the nearest window or
// widget around the focus that has a context.
class HelpKeyFilter : public QObject {
public:
    explicit HelpKeyFilter(TFrm_Main* window) : QObject(window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress ||
            static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1)
            return QObject::eventFilter(watched, event);
        window_->ShowHelp(ActiveContext(watched));
        return true;
    }

private:
    static int ActiveContext(QObject* watched) {
        if (auto* menu = qobject_cast<QMenu*>(watched)) {
            if (menu->activeAction())
                return HelpContextOf(menu->activeAction());
            return HelpContextOf(menu->menuAction());
        }
        // Key presses reach the focus widget first.
        for (auto* w = qobject_cast<QWidget*>(watched); w; w = w->parentWidget()) {
            if (HelpContextOf(w) != 0)
                return HelpContextOf(w);
        }
        return 0;
    }

    TFrm_Main* window_;
};

} // namespace

void TFrm_Main::ShowHelp(int context) {
    if (!HelpWindow)
        HelpWindow = new THelpWindow(this);
    HelpWindow->ShowContext(HelpFile, context);
}

void TFrm_Main::Mnu_ContentsClick() {
    ShowHelp(0);
}

void TFrm_Main::Mnu_SearchClick() {
    if (!HelpWindow)
        HelpWindow = new THelpWindow(this);
    HelpWindow->ShowSearch(HelpFile);
}

// Help contexts of the main window, its attenuation display and its menus, and
// the F1 key.
void TFrm_Main::SetHelpContexts() {
    SetHelpContext(this, 1);
    SetHelpContext(Pan_Attenu, 30);
    const struct {
        QMenu* menu;
        int context;
    } menus[] = {{Mnu_File, 65}, {Mnu_Edit, 70}, {Mnu_View, 75},
                 {Mnu_Daq, 80},  {Mnu_Help, 90}, {Mnu_Options, 85}};
    for (const auto& m : menus) {
        SetHelpContext(m.menu->menuAction(), m.context);
        for (QAction* item : m.menu->actions()) {
            if (m.menu != Mnu_Options)
                SetHelpContext(item, m.context);
        }
    }
    for (QAction* item : {Mnu_SetMax, Mnu_Set3dB, Mnu_Preferences, Mnu_CommPort})
        SetHelpContext(item, 85);
    for (QAction* item : {Mnu_Export, Mnu_Import})
        SetHelpContext(item, 0);
    qApp->installEventFilter(new HelpKeyFilter(this));
}

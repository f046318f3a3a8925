#include "Main.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QStatusBar>
#include <QToolBar>

namespace {

// Escape brings a hidden menu bar back from anywhere in the window, whatever
// holds the focus. The application sees a key before the focus widget does,
// which may keep it: the empty menu bar keeps Escape after an Alt press, to
// leave its keyboard mode.
class EscapeShowsMenus : public QObject {
public:
    explicit EscapeShowsMenus(TFrm_Main& window) : QObject(&window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if ((type == QEvent::ShortcutOverride || type == QEvent::KeyPress) &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            const auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && widget->window() == &window_ && !window_.Mnu_MenuBar->isChecked()) {
                window_.ShowMenus(true);
                window_.Mnu_MenuBar->setChecked(true);
            }
        }
        return false;
    }

private:
    TFrm_Main& window_;
};

} // namespace

void TFrm_Main::WatchEscapeKey() {
    qApp->installEventFilter(new EscapeShowsMenus(*this));
}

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

#include "Main.h"

#include <QAction>
#include <QMenu>
#include <QShortcut>

void TFrm_Main::CreateShortcuts() {
    const struct {
        QAction* item;
        QMenu* menu;
        QKeySequence::StandardKey key;
    } shortcuts[] = {
        {Mnu_Open, Mnu_File, QKeySequence::Open},      {Mnu_Save, Mnu_File, QKeySequence::Save},
        {Mnu_Print, Mnu_File, QKeySequence::Print},    {Mnu_Undo, Mnu_Edit, QKeySequence::Undo},
        {Mnu_CopyGraph, Mnu_Edit, QKeySequence::Copy},
    };
    for (const auto& s : shortcuts) {
        const QKeySequence key(s.key);
        // The item shows its key and answers it while its menu is open; the
        // window's shortcut asks whether the menu could be opened at all,
        // since Qt fires the shortcut of an item in a disabled menu.
        s.item->setShortcut(key);
        s.item->setShortcutContext(Qt::WidgetShortcut);
        auto* shortcut = new QShortcut(key, this);
        shortcut->setObjectName(s.item->objectName() + QStringLiteral("_Shortcut"));
        QAction* const item = s.item;
        QMenu* const menu = s.menu;
        connect(shortcut, &QShortcut::activated, this, [item, menu] {
            if (menu->menuAction()->isEnabled() && item->isEnabled() && item->isVisible())
                item->trigger();
        });
    }
}

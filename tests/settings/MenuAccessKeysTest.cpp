/*
 * Checks, for each of the five language offsets 0 to 4000, that no two items of the menu bar, of
 * the pop-up menu PMnu_Main or of any drop-down menu share an access key. Clashes groups an item
 * list by the mnemonic Qt reads from each caption's ampersand and reports each key held by more
 * than one caption. The window's captions are refreshed for an offset before its menus are
 * checked.
 */
#include "SettingsWindowFixture.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include <map>

namespace {

// Items of one menu that share an access key, as "key: caption, caption".
QStringList Clashes(const QList<QAction*>& items) {
    std::map<QString, QStringList> byKey;
    for (const QAction* item : items) {
        // An item with no ampersand-marked letter gives an empty sequence and is left out, as are
        // separators.
        const QKeySequence key = QKeySequence::mnemonic(item->text());
        if (!item->isSeparator() && !key.isEmpty())
            byKey[key.toString()] << item->text();
    }
    QStringList clashes;
    for (const auto& [key, captions] : byKey) {
        if (captions.size() > 1)
            clashes << key + ": " + captions.join(", ");
    }
    return clashes;
}

} // namespace

TEST_F(SettingsWindowFixture, EachMenuHasUniqueAccessKeysInEveryLanguage) {
    TFrm_Main& w = Window();
    // The recent-file entries "&1".."&4" share the File menu.
    for (const char* name : {"/d/a.ant", "/d/b.ant", "/d/c.ant", "/d/e.ant"})
        w.AddRecentFile(name);
    for (int offset = 0; offset <= 4000; offset += 1000) {
        w.RefreshMenuCaptions(offset);
        QList<QMenu*> menus{w.PMnu_Main};
        for (QAction* title : w.menuBar()->actions())
            menus << title->menu();
        EXPECT_EQ(Clashes(w.menuBar()->actions()), QStringList()) << "menu bar, " << offset;
        for (const QMenu* menu : menus) {
            ASSERT_NE(menu, nullptr);
            EXPECT_EQ(Clashes(menu->actions()), QStringList())
                << menu->objectName().toStdString() << ", " << offset;
            // A menu with fewer than two items fails here even when it has no clash.
            EXPECT_GE(menu->actions().size(), 2) << menu->objectName().toStdString();
        }
    }
}

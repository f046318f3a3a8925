/*
 * Checks the menu shortcuts and access keys. Five items carry the usual Ctrl keys, no two actions
 * share a shortcut, and none uses Alt. In each of five caption sets the visible items of the File,
 * Edit and View menus have distinct access keys. During a run on the simulated bench, Ctrl+O,
 * Ctrl+S and Ctrl+Z must do nothing, and after Stop they work again.
 */
#include "../main/SimulatedBench.h"
#include "WindowFixture.h"

#include "platform/Textes.h"

#include <QAction>
#include <QMenu>
#include <QTest>

#include <set>

namespace {

// The access key of a caption: the letter after a single "&", upper case.
QChar AccessKey(const QString& caption) {
    // "&&" is a literal ampersand and is stepped over. "Save &As" gives 'A', while "R&&D" and a
    // trailing "&" give none.
    for (int i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            if (caption[i + 1] != QLatin1Char('&'))
                return caption[i + 1].toUpper();
            ++i;
        }
    }
    return {};
}

void PressInWindow(TFrm_Main& w, Qt::Key key) {
    // Sent to the window's handle as a keyboard press. processEvents lets any triggered action run
    // before the checks.
    QTest::keyClick(w.windowHandle(), key, Qt::ControlModifier);
    QCoreApplication::processEvents();
}

} // namespace

TEST_F(WindowFixture, DesktopShortcutsNeitherRepeatNorMeetAnAccessKeyInAnyLanguage) {
    TFrm_Main& w = Window();
    const struct {
        QAction* item;
        QKeySequence key;
    } expected[] = {
        {w.Mnu_Open, QKeySequence(Qt::CTRL | Qt::Key_O)},
        {w.Mnu_Save, QKeySequence(Qt::CTRL | Qt::Key_S)},
        {w.Mnu_Print, QKeySequence(Qt::CTRL | Qt::Key_P)},
        {w.Mnu_Undo, QKeySequence(Qt::CTRL | Qt::Key_Z)},
        {w.Mnu_CopyGraph, QKeySequence(Qt::CTRL | Qt::Key_C)},
    };
    for (const auto& e : expected)
        EXPECT_EQ(e.item->shortcut(), e.key) << e.item->objectName().toStdString();

    std::set<QKeySequence> keys;
    for (const QAction* item : w.findChildren<QAction*>()) {
        if (item->shortcut().isEmpty())
            continue;
        // insert() reports false for a key already used by another action.
        EXPECT_TRUE(keys.insert(item->shortcut()).second) << item->objectName().toStdString();
        // An access key is Alt and a letter: no shortcut may be one.
        EXPECT_FALSE(item->shortcut()[0].keyboardModifiers() & Qt::AltModifier);
    }

    for (int offset = 0; offset <= 4000; offset += 1000) {
        w.RefreshMenuCaptions(offset);
        for (QMenu* menu : {w.Mnu_File, w.Mnu_Edit, w.Mnu_View}) {
            std::set<QChar> used;
            for (const QAction* item : menu->actions()) {
                const QChar key = AccessKey(item->text());
                if (item->isSeparator() || key.isNull() || !item->isVisible())
                    continue;
                EXPECT_TRUE(used.insert(key).second)
                    << "language " << offset << ": " << item->text().toStdString();
            }
        }
    }
    w.RefreshMenuCaptions(0);
}

// Qt runs the shortcut of an item whose menu is disabled; a run disables the
// menus, so the keys must do nothing until it ends.
TEST_F(WindowFixture, ShortcutsDoNothingDuringARun) {
    SimulatedBench bench;
    SetProgramFolder(qEnvironmentVariable("ORBITSCAN_BIN_DIR"));
    TFrm_Main& w = Window();
    ASSERT_TRUE(ConnectNow(w));
    w.activateWindow();
    // Shortcuts reach only the active window, so without this the keys would test nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    Fill(2, 1, -5.0f);
    w.Select_Trace(201);
    // A deleted plane gives Undo something to take back, so a working Ctrl+Z would show.
    w.Mnu_DelSelPlaneClick();
    ASSERT_TRUE(w.Mnu_Undo->isEnabled());

    int dialogs = 0;
    // Counts every file dialog a key opens.
    SetFileDialogHook([&](FileDialogRequest&) {
        ++dialogs;
        return QString();
    });
    w.Mnu_StartClick();
    ASSERT_FALSE(w.Mnu_File->menuAction()->isEnabled());
    for (const Qt::Key key : {Qt::Key_O, Qt::Key_S, Qt::Key_Z})
        PressInWindow(w, key);
    EXPECT_EQ(dialogs, 0);
    EXPECT_TRUE(w.Slots[2]->Plans[1].Empty) << "no undo during the run";

    w.Mnu_StopClick();
    ASSERT_TRUE(w.Mnu_File->menuAction()->isEnabled());
    // After Stop the same keys work again: Undo restores the plane and Ctrl+O asks once.
    PressInWindow(w, Qt::Key_Z);
    EXPECT_FALSE(w.Slots[2]->Plans[1].Empty);
    PressInWindow(w, Qt::Key_O);
    EXPECT_EQ(dialogs, 1);
    SetFileDialogHook({});
    w.Mnu_DisconnectClick();
}

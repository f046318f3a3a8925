#include "SettingsWindowFixture.h"

#include "settings/HelpWindow.h"
#include "settings/Prefer.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

TEST_F(SettingsWindowFixture, ContentsSearchAndF1OpenTheLanguagesHelpFile) {
    TFrm_Main& w = Window();
    // The build's help files come from ORBITSCAN_BIN_DIR, which ctest sets.
    ASSERT_TRUE(QFile::exists(w.HelpFile)) << w.HelpFile.toStdString();
    w.Mnu_Contents->trigger();
    ASSERT_NE(w.HelpWindow, nullptr);
    EXPECT_TRUE(w.HelpWindow->isVisible());
    EXPECT_EQ(w.HelpWindow->Browser->source().fileName(), "AAHelp0.HLP");
    EXPECT_TRUE(w.HelpWindow->Browser->toPlainText().startsWith("ORBITSCAN Help"));

    w.HelpWindow->Txt_Search->setText("x");
    w.Mnu_Search->trigger();
    EXPECT_TRUE(w.HelpWindow->Txt_Search->text().isEmpty());

    // F1 in the Preferences dialog opens its context.
    QTimer::singleShot(0, [&w] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        QTest::keyClick(dialog, Qt::Key_F1);
        // Over a modal dialog the help is modal too, so it can be read.
        EXPECT_EQ(QApplication::activeModalWidget(), w.HelpWindow);
        w.HelpWindow->close();
        dialog->close();
    });
    w.Mnu_Preferences->trigger();
    EXPECT_EQ(w.HelpWindow->Browser->source().fragment(), "55");

    // F1 on a highlighted menu item opens the menu's context; export has none.
    w.Mnu_File->setActiveAction(w.Mnu_Save);
    QTest::keyClick(w.Mnu_File, Qt::Key_F1);
    EXPECT_EQ(w.HelpWindow->Browser->source().fragment(), "65");
    w.Mnu_File->setActiveAction(w.Mnu_Export);
    QTest::keyClick(w.Mnu_File, Qt::Key_F1);
    EXPECT_EQ(w.HelpWindow->Browser->source().fragment(), "");
}

TEST_F(SettingsWindowFixture, AMissingHelpFileIsToldByTheViewer) {
    TFrm_Main& w = Window();
    w.HelpFile = QDir(programFolder.path()).filePath("AAHelpX.HLP");
    w.ShowHelp(30);
    EXPECT_EQ(w.HelpWindow->Browser->toPlainText(),
              "Cannot find the help file " + w.HelpFile + ".");
}

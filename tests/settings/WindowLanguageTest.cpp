#include "../support/WithDialog.h"
#include "SettingsWindowFixture.h"

#include "main/Setmax.h"
#include "print/Pageset.h"
#include "settings/HelpWindow.h"
#include "settings/Prefer.h"

#include <QAbstractItemModel>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryFile>
#include <QTextBrowser>
#include <QTreeView>

namespace {

// The texts Qt writes itself in its file and message dialogs, as Qt's own
// catalogues of each language give them.
struct QtWords {
    const char* lookIn;
    const char* fileName;
    const char* fileType;
    const char* open;
    const char* cancel;
    const char* nameColumn;
    const char* yes;
};

const QtWords QtDialogWords[] = {
    {"Look in:", "File &name:", "Files of type:", "&Open", "Cancel", "Name", "&Yes"},
    {"Voir dans :", "&Nom de fichier :", "Fichiers de type :", "&Ouvrir", "Annuler", "Nom", "&Oui"},
    {"Ver en:", "&Nombre de fichero:", "Ficheros de tipo:", "&Abrir", "Cancelar", "Nombre", "&Sí"},
    {"Cerca in:", "&Nome del file:", "File di tipo:", "&Apri", "Annulla", "Nome", "&Sì"},
    {"Procurar em:", "&Nome do arquivo:", "Arquivos do tipo:", "&Abrir", "Cancelar", "Nome",
     "&Sim"},
};

// Peak 0 dB at centre, falling 2 dB a degree to -20 dB.
void Lobe(TPlan& p, int centre) {
    for (int d = 0; d < AngleCount; ++d) {
        const int distance = std::min(d, AngleCount - d);
        p.Data[(centre + d) % AngleCount] = std::max(-2.0f * distance, -20.0f);
    }
    p.Empty = false;
    p.Visible = true;
    p.MSL = 0.0f;
    p.MSP = centre;
}

} // namespace

TEST_F(SettingsWindowFixture, QtsOwnDialogTextsFollowTheLanguageChosenInPreferences) {
    TFrm_Main& w = Window();
    // English last: going back replaces the language's texts with Qt's own.
    for (const int language : {1, 2, 3, 4, 0}) {
        WithDialog<TFrm_Prefer>(w.Mnu_Preferences, [&](TFrm_Prefer& d) {
            Pick(d.Cmb_Langue, language);
            d.Btn_Ok->click();
        });
        ASSERT_EQ(LanguageOffset, 1000 * language);
        const QtWords& words = QtDialogWords[language];
        WithDialog<QFileDialog>(w.Mnu_Open, [&](QFileDialog& d) {
            EXPECT_EQ(d.windowTitle(), Text(120));
            EXPECT_EQ(d.findChild<QLabel*>("lookInLabel")->text(), QString::fromUtf8(words.lookIn));
            EXPECT_EQ(d.findChild<QLabel*>("fileNameLabel")->text(),
                      QString::fromUtf8(words.fileName));
            EXPECT_EQ(d.findChild<QLabel*>("fileTypeLabel")->text(),
                      QString::fromUtf8(words.fileType));
            const auto* buttons = d.findChild<QDialogButtonBox*>("buttonBox");
            EXPECT_EQ(buttons->button(QDialogButtonBox::Open)->text(),
                      QString::fromUtf8(words.open));
            EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(),
                      QString::fromUtf8(words.cancel));
            const QAbstractItemModel* files = d.findChild<QTreeView*>("treeView")->model();
            EXPECT_EQ(files->headerData(0, Qt::Horizontal).toString(),
                      QString::fromUtf8(words.nameColumn));
        });
        // The program's message boxes take their buttons from Qt.
        SetMessageBoxHook({});
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->button(QMessageBox::Yes)->text(), QString::fromUtf8(words.yes))
                << language;
            box->reject();
        });
        MessageBox(Text(255), Text(250), MB_YESNO | MB_ICONQUESTION);
    }
}

TEST_F(SettingsWindowFixture, ErrorMessagesSpeakTheProgramsLanguage) {
    TFrm_Main& w = Window();
    Lobe(w.Slots[2]->Plans[1], 300);
    w.Select_Trace(201);
    QTemporaryFile notAFolder;
    ASSERT_TRUE(notAFolder.open());
    const QString missingHelp = QDir(programFolder.path()).filePath("AAHelpX.HLP");
    for (const int offset : {1000, 2000, 3000, 4000, 0}) {
        LanguageOffset = offset;
        asked.clear();
        qputenv("ORBITSCAN_INI_DIR", notAFolder.fileName().toLocal8Bit());
        EXPECT_FALSE(WriteIniString("GENERAL", "Port", "USB"));
        qputenv("ORBITSCAN_INI_DIR", iniFolder.path().toLocal8Bit());
        WithDialog<TFrm_SetMax>(w.Mnu_SetMax, [](TFrm_SetMax& d) {
            d.Txt_Specific->setText("abc");
            d.Btn_Ok->click();
        });
        WithDialog<TFrm_PageSet>(w.Mnu_PSet, [](TFrm_PageSet& d) {
            d.Cmb_dBDiv->setEditText("x");
            d.Btn_OK->click();
        });
        const std::vector<QString> expected = {
            TextAt(offset, 801).arg(notAFolder.fileName() + "/ORBITSCN.INI"),
            TextAt(offset, 802).arg("abc"), TextAt(offset, 802).arg("x")};
        EXPECT_EQ(asked, expected) << offset;

        w.HelpFile = missingHelp;
        w.ShowHelp(30);
        EXPECT_EQ(w.HelpWindow->Browser->toPlainText(), TextAt(offset, 803).arg(missingHelp));
        w.HelpWindow->close();
    }
}

/*
 * Checks that the language chosen in preferences reaches every text the user reads. The first test
 * picks each language through the preferences dialog, then compares Qt's own file dialog and
 * message box wording with QtDialogWords. The second sets LanguageOffset directly, provokes an ini
 * write failure, two bad number entries and a missing help file, and compares the messages with
 * TextAt for that offset. The third collects every readable text of several windows and menus with
 * TextsOf and MenuTexts, then requires each translated text to differ from the English one in the
 * same place, except for the words in SharedEverywhere and SharedWithEnglish.
 */
#include "../support/WithDialog.h"
#include "SettingsWindowFixture.h"

#include "analysis/PlaneReference.h"
#include "antenna/PlaneSpread.h"
#include "main/GainDialog.h"
#include "main/Metrics.h"
#include "main/Reference.h"
#include "main/Setmax.h"
#include "print/Pageset.h"
#include "settings/HelpWindow.h"
#include "settings/Prefer.h"

#include <QAbstractItemModel>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryFile>
#include <QTextBrowser>
#include <QTreeView>

#include <map>
#include <set>

namespace {

// The texts Qt writes itself in its file and message dialogs, as Qt's own
// catalogues of each language give them.
struct QtWords {
    // Each field holds UTF-8 bytes and is turned into a QString with fromUtf8 before comparing;
    // the ampersands are Qt's mnemonic marks, as they appear in the button text.
    const char* lookIn;
    const char* fileName;
    const char* fileType;
    const char* open;
    const char* cancel;
    const char* nameColumn;
    const char* yes;
};

// Indexed by the position of the language in the preferences list, which equals LanguageOffset /
// 1000, so the rows must stay in the list's order.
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
    // d walks once round the circle from the centre, and distance is the shorter way round: d =
    // AngleCount - 3 lies three steps before the centre and gets -6 dB, and from distance 10 on
    // the level stays at -20 dB.
    for (int d = 0; d < AngleCount; ++d) {
        const int distance = std::min(d, AngleCount - d);
        // The modulo wraps the index, so a centre near the end of the circle spills over to the
        // start.
        p.Data[(centre + d) % AngleCount] = std::max(-2.0f * distance, -20.0f);
    }
    p.Empty = false;
    p.Visible = true;
    p.MSL = 0.0f;
    p.MSP = centre;
}

// Every text of a window a user can read, keyed by where it stands: the
// title, the captions of labels, buttons and group boxes, the entries of
// lists, the headers and cells of tables, the lines of text boxes and the
// hints; the windows it holds have their own. Texts without a letter
// (numbers, "-") are left out.
using WindowTexts = std::map<QString, QString>;

// Keys are "objectName.what". Texts with no letter and widgets with no object name are dropped,
// since they cannot be matched across languages. A second text under the same key replaces the
// first.
void Add(WindowTexts& texts, const QObject* where, const QString& what, const QString& text) {
    if (std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); }) &&
        !where->objectName().isEmpty())
        texts[where->objectName() + u'.' + what] = text;
}

WindowTexts TextsOf(const QWidget& window) {
    WindowTexts texts;
    Add(texts, &window, QStringLiteral("title"), window.windowTitle());
    for (const QWidget* child : window.findChildren<QWidget*>()) {
        // Skips widgets that belong to another top-level window, such as a dialog parented to this
        // one; those are collected on their own.
        if (child->window() != &window)
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(child))
            Add(texts, label, QStringLiteral("text"), label->text());
        if (const auto* button = qobject_cast<const QAbstractButton*>(child))
            Add(texts, button, QStringLiteral("text"), button->text());
        if (const auto* group = qobject_cast<const QGroupBox*>(child))
            Add(texts, group, QStringLiteral("title"), group->title());
        if (const auto* list = qobject_cast<const QComboBox*>(child)) {
            for (int i = 0; i < list->count(); ++i)
                Add(texts, list, QString::number(i), list->itemText(i));
        }
        if (const auto* memo = qobject_cast<const QPlainTextEdit*>(child)) {
            // Each line is compared on its own; empty lines add nothing, because they have no
            // letter.
            const QStringList lines = memo->toPlainText().split(u'\n');
            for (qsizetype i = 0; i < lines.size(); ++i)
                Add(texts, memo, QString::number(i), lines[i]);
        }
        if (const auto* grid = qobject_cast<const QTableWidget*>(child)) {
            for (int r = 0; r < grid->rowCount(); ++r) {
                // Row headers are keyed "row r" and cells "r,c"; positions with no item are
                // skipped.
                Add(texts, grid, QStringLiteral("row %1").arg(r),
                    grid->verticalHeaderItem(r)->text());
                for (int c = 0; c < grid->columnCount(); ++c) {
                    if (const QTableWidgetItem* item = grid->item(r, c))
                        Add(texts, grid, QStringLiteral("%1,%2").arg(r).arg(c), item->text());
                }
            }
        }
        // Every widget's tooltip is read, including widgets already handled above.
        Add(texts, child, QStringLiteral("hint"), child->toolTip());
    }
    return texts;
}

// The captions of a window's menu items.
WindowTexts MenuTexts(const QWidget& window) {
    WindowTexts texts;
    // Every QAction under the window counts, keyed by its object name.
    for (const QAction* action : window.findChildren<QAction*>())
        Add(texts, action, QStringLiteral("text"), action->text());
    return texts;
}

// Words a language writes as English does.
const std::set<QString> SharedEverywhere = {
    "OK",  "E",   "H",       "dBi",      "dBd",     "cosⁿ θ",   "dB / div.", "&2D",
    "&EH", "&3D", "English", "Français", "Español", "Italiano", "Portuguès",
};
// Words that one language spells as English does, keyed by LanguageOffset; matching them is not
// taken as a missing translation.
const std::map<int, std::set<QString>> SharedWithEnglish = {
    {1000, {"Gain", "Phase β (°)", "Surfaces", "&Options"}},
    {2000, {"General"}},
    {3000, {"&File"}},
};

} // namespace

TEST_F(SettingsWindowFixture, QtsOwnDialogTextsFollowTheLanguageChosenInPreferences) {
    TFrm_Main& w = Window();
    // English last: going back replaces the language's texts with Qt's own.
    for (const int language : {1, 2, 3, 4, 0}) {
        // Pick emits activated as a user's choice would, and OK then applies the language.
        WithDialog<TFrm_Prefer>(w.Mnu_Preferences, [&](TFrm_Prefer& d) {
            Pick(d.Cmb_Langue, language);
            d.Btn_Ok->click();
        });
        // Stops this language early if it was not applied, since the rows of QtDialogWords would
        // then be checked against the wrong texts.
        ASSERT_EQ(LanguageOffset, 1000 * language);
        const QtWords& words = QtDialogWords[language];
        WithDialog<QFileDialog>(w.Mnu_Open, [&](QFileDialog& d) {
            // The title comes from the program's own text 120, while the labels and buttons below
            // come from Qt's catalogue for the language.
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
        // The zero-delay timer fires only once the modal box's event loop is running. Rejecting
        // the box lets MessageBox return so the loop can go on. A failed ASSERT here leaves only
        // the lambda.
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
    // Pointing the ini folder at an ordinary file makes the profile write fail. open() is needed
    // so the file exists.
    QTemporaryFile notAFolder;
    ASSERT_TRUE(notAFolder.open());
    const QString missingHelp = QDir(programFolder.path()).filePath("AAHelpX.HLP");
    // English comes last, so the program is left in its default language.
    for (const int offset : {1000, 2000, 3000, 4000, 0}) {
        LanguageOffset = offset;
        // Only the messages of this round are compared.
        asked.clear();
        qputenv("ORBITSCAN_INI_DIR", notAFolder.fileName().toLocal8Bit());
        EXPECT_FALSE(WriteIniString("GENERAL", "Port", "USB"));
        // Restored before the dialogs, so that only the write above fails.
        qputenv("ORBITSCAN_INI_DIR", iniFolder.path().toLocal8Bit());
        WithDialog<TFrm_SetMax>(w.Mnu_SetMax, [](TFrm_SetMax& d) {
            d.Txt_Specific->setText("abc");
            d.Btn_Ok->click();
        });
        WithDialog<TFrm_PageSet>(w.Mnu_PSet, [](TFrm_PageSet& d) {
            d.Cmb_dBDiv->setEditText("x");
            d.Btn_OK->click();
        });
        // The expected order is the ini failure, then the non-number in the maximum dialog, then
        // the one in page setup. The ini path is the folder name with the file name appended.
        const std::vector<QString> expected = {
            TextAt(offset, 801).arg(notAFolder.fileName() + "/ORBITSCN.INI"),
            TextAt(offset, 802).arg("abc"), TextAt(offset, 802).arg("x")};
        EXPECT_EQ(asked, expected) << offset;

        // A help file name that the fixture did not copy, so the help window shows text 803
        // instead of the help.
        w.HelpFile = missingHelp;
        w.ShowHelp(30);
        EXPECT_EQ(w.HelpWindow->Browser->toPlainText(), TextAt(offset, 803).arg(missingHelp));
        w.HelpWindow->close();
    }
}

// The windows of the pattern figures, the references, the gain, the averaging
// and the printed figures, each text compared with the English one in the
// same place.
TEST_F(SettingsWindowFixture, NewWindowsShowNoEnglishWhereTheLanguageHasItsOwnWord) {
    TFrm_Main& w = Window();
    // The windows read slot 2, where the planes below get their data.
    w.SelectedSlot = 2;
    // Every row of the figures shows: a plane averaged, a plane with a
    // reference.
    for (const int plane : {1, 2})
        Lobe(w.Slots[2]->Plans[plane], 0);
    // Two revolutions on plane 1 and a monopole reference on plane 2 give those windows rows for
    // an averaged plane and a plane with a reference.
    TPlaneSpread spread;
    spread.Revolutions = 2;
    SetPlaneSpread(w.Slots[2]->Plans[1], spread);
    TPlaneReference monopole;
    monopole.model.kind = ReferenceKind::Monopole;
    SetPlaneReference(w.Slots[2]->Plans[2], monopole);

    // Opens and closes each window in turn, so one call gives a full snapshot for the current
    // LanguageOffset.
    const auto windowTexts = [&w] {
        std::map<QString, WindowTexts> texts;
        w.Mnu_Metrics->trigger();
        texts["metrics"] = TextsOf(*w.Frm_Metrics);
        w.Frm_Metrics->close();
        WithDialog<TFrm_Reference>(w.Mnu_ReferencePattern, [&](TFrm_Reference& d) {
            d.Cmb_Model->setCurrentIndex(TFrm_Reference::EntryArray);
            texts["reference"] = TextsOf(d);
        });
        WithDialog<TFrm_Gain>(w.Mnu_Gain, [&](TFrm_Gain& d) { texts["gain"] = TextsOf(d); });
        WithDialog<TFrm_Prefer>(w.Mnu_Preferences,
                                [&](TFrm_Prefer& d) { texts["preferences"] = TextsOf(d); });
        WithDialog<TFrm_PageSet>(w.Mnu_PSet,
                                 [&](TFrm_PageSet& d) { texts["page setup"] = TextsOf(d); });
        // The menus are read only after ApplyLanguage has set their captions for the current
        // offset.
        w.ApplyLanguage(LanguageOffset);
        texts["menus"] = MenuTexts(w);
        return texts;
    };
    LanguageOffset = 0;
    const std::map<QString, WindowTexts> english = windowTexts();
    for (const auto& [window, texts] : english)
        EXPECT_GT(texts.size(), 5u) << window.toStdString();
    for (const int offset : {1000, 2000, 3000, 4000}) {
        LanguageOffset = offset;
        const std::map<QString, WindowTexts> translated = windowTexts();
        for (const auto& [window, texts] : translated) {
            const WindowTexts& inEnglish = english.at(window);
            // Equal counts show that no text appears or vanishes in translation.
            EXPECT_EQ(texts.size(), inEnglish.size()) << window.toStdString() << " " << offset;
            for (const auto& [where, text] : texts) {
                const auto shared = SharedWithEnglish.find(offset);
                if (SharedEverywhere.count(text) ||
                    (shared != SharedWithEnglish.end() && shared->second.count(text)))
                    continue;
                const auto same = inEnglish.find(where);
                // A place with no English text passes; otherwise the translated text must differ
                // from the English one.
                EXPECT_TRUE(same == inEnglish.end() || text != same->second)
                    << window.toStdString() << " " << where.toStdString() << " " << offset << " "
                    << text.toStdString();
            }
        }
    }
    // Restores English for the tests that follow.
    LanguageOffset = 0;
    w.ApplyLanguage(0);
}

/*
 * Builds the Preferences dialog by hand at fixed coordinates and wires its buttons. On each real
 * show FormShow writes the texts in the current language, refills the lists and loads the current
 * values from the graph, Param and the program's globals. Changing the language list only
 * retranslates the dialog. OK checks the folder, then applies the controls' values to the running
 * program and closes; Save as Default checks the folder and writes eight profile keys taken from
 * the controls; Reset only sets the controls after asking.
 */
#include "Prefer.h"

#include "AveragingGroup.h"
#include "AveragingSettings.h"
#include "Browse.h"
#include "Config.h"
#include "HelpWindow.h"
#include "PopupHints.h"
#include "SettingsHost.h"
#include "graph/Tkwgant.h"
#include "platform/MessageBox.h"
#include "platform/NamedControl.h"
#include "platform/QtTranslations.h"
#include "platform/ShowEvents.h"
#include "platform/Textes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <iterator>

namespace {

// Order of the zero-position list: Left, Right, Bottom, Top.
constexpr TZeroAt ZeroPositions[] = {cLeft, cRight, cBottom, cTop};

// Top of the buttons along the bottom, under the averaging group.
constexpr int ButtonsTop = 292;

// The buttons along the bottom; "Save as Default" is the longest caption in
// every language and gets the most room.
QPushButton* MakeButton(QWidget* parent, const char* name, int x, int width) {
    // Every bottom button is 25 high at ButtonsTop; the dialog's height of ButtonsTop + 33 (325)
    // leaves 8 pixels below them.
    QPushButton* button = NamedControl<QPushButton>(parent, name, x, ButtonsTop, width, 25);
    // Not auto-default, so a focused button does not take Enter; only Btn_Ok, made default below,
    // does.
    button->setAutoDefault(false);
    return button;
}

} // namespace

TFrm_Prefer::TFrm_Prefer(TSettingsHost& main, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      main_(main) {
    setObjectName(QStringLiteral("Frm_Prefer"));
    setFixedSize(432, ButtonsTop + 33);
    SetHelpContext(this, 55);

    GroupBox1 = NamedControl<QGroupBox>(this, "GroupBox1", 8, 4, 205, 49);
    // Captions of the lists are as wide as the longest translation needs.
    Lab_Language = NamedControl<QLabel>(GroupBox1, "Lab_Language", 8, 18, 105, 21);
    Cmb_Langue = NamedControl<QComboBox>(GroupBox1, "Cmb_Langue", 116, 18, 81, 22);
    Grp_2DDisplay = NamedControl<QGroupBox>(this, "Grp_2DDisplay", 8, 58, 205, 49);
    Lab_Zero = NamedControl<QLabel>(Grp_2DDisplay, "Lab_Zero", 8, 18, 105, 21);
    Cmb_Zero = NamedControl<QComboBox>(Grp_2DDisplay, "Cmb_Zero", 116, 18, 81, 22);
    Grp_3DDisplay = NamedControl<QGroupBox>(this, "Grp_3DDisplay", 220, 4, 204, 103);
    Lab_3DRes = NamedControl<QLabel>(Grp_3DDisplay, "Lab_3DRes", 8, 18, 105, 21);
    Cmb_3DRes = NamedControl<QComboBox>(Grp_3DDisplay, "Cmb_3DRes", 116, 18, 80, 22);
    Opt_3DSurf = NamedControl<QRadioButton>(Grp_3DDisplay, "Opt_3DSurf", 8, 50, 188, 20);
    Opt_3DLine = NamedControl<QRadioButton>(Grp_3DDisplay, "Opt_3DLine", 8, 74, 188, 20);
    Chk_Popup = NamedControl<QCheckBox>(this, "Chk_Popup", 16, 114, 200, 20);
    Grp_DefDir = NamedControl<QGroupBox>(this, "Grp_DefDir", 8, 140, 416, 62);
    Txt_AntFile = NamedControl<QLineEdit>(Grp_DefDir, "Txt_AntFile", 8, 26, 285, 22);
    Btn_Browse = NamedControl<QPushButton>(Grp_DefDir, "Btn_Browse", 300, 24, 108, 25);
    Btn_Browse->setAutoDefault(false);
    // Placed at y 210, between the folder group (ending at 202) and the buttons at ButtonsTop.
    Grp_Averaging = new TAveragingGroup(this, 8, 210);
    Btn_Reset = MakeButton(this, "Btn_Reset", 8, 84);
    Btn_Save = MakeButton(this, "Btn_Save", 98, 156);
    Btn_Ok = MakeButton(this, "Btn_Ok", 260, 78);
    Btn_Ok->setDefault(true);
    Btn_Cancel = MakeButton(this, "Btn_Cancel", 344, 78);
    Frm_Browse = new TFrm_Browse(this);

    connect(Cmb_Langue, &QComboBox::activated, this, &TFrm_Prefer::Cmb_LangueChange);
    connect(Btn_Ok, &QPushButton::clicked, this, &TFrm_Prefer::Btn_OkClick);
    connect(Btn_Save, &QPushButton::clicked, this, &TFrm_Prefer::Btn_SaveClick);
    connect(Btn_Reset, &QPushButton::clicked, this, &TFrm_Prefer::Btn_ResetClick);
    connect(Btn_Cancel, &QPushButton::clicked, this, &TFrm_Prefer::Btn_CancelClick);
    connect(Btn_Browse, &QPushButton::clicked, this, &TFrm_Prefer::Btn_BrowseClick);
    // FormCreate only fills the language list; every text is set on show.
    FormCreate();
}

void TFrm_Prefer::FormCreate() {
    // List position i is language i; the offset 1000 * i selects its texts in Cmb_LangueChange and
    // Btn_OkClick.
    for (int i = 0; i < LanguageCount; ++i)
        Cmb_Langue->addItem(LanguageName(i));
}

void TFrm_Prefer::ShowTexts(int offset) {
    // TextAt takes an explicit offset so the dialog can show a language picked in the list before
    // it becomes the program's own.
    setWindowTitle(TextAt(offset, 300));
    Lab_Language->setText(TextAt(offset, 301));
    Grp_2DDisplay->setTitle(TextAt(offset, 302));
    Lab_Zero->setText(TextAt(offset, 303));
    Grp_3DDisplay->setTitle(TextAt(offset, 304));
    Lab_3DRes->setText(TextAt(offset, 305));
    Opt_3DSurf->setText(TextAt(offset, 306));
    Opt_3DLine->setText(TextAt(offset, 307));
    Chk_Popup->setText(TextAt(offset, 312));
    Grp_DefDir->setTitle(TextAt(offset, 311));
    Btn_Browse->setText(TextAt(offset, 182));
    Grp_Averaging->ShowTexts(offset);
    Btn_Reset->setText(TextAt(offset, 313));
    Btn_Save->setText(TextAt(offset, 314));
    Btn_Ok->setText(TextAt(offset, 148));
    Btn_Cancel->setText(TextAt(offset, 149));
}

void TFrm_Prefer::showEvent(QShowEvent* event) {
    // Values are reloaded from the program only when IsRealShow accepts the event; otherwise the
    // controls keep what they held.
    if (IsRealShow(event))
        FormShow();
    QDialog::showEvent(event);
}

void TFrm_Prefer::FormShow() {
    ShowTexts(LanguageOffset);

    // Cleared and refilled on each show so the items follow the current language and never pile
    // up. Indices 0, 1, 2 stand for Step3D 5, 10, 20 and are saved as High, Medium, Low.
    Cmb_3DRes->clear();
    Cmb_3DRes->addItems({Text(132), Text(133), Text(134)});
    Cmb_Zero->clear();
    // Item order matches ZeroPositions: Left, Right, Bottom, Top.
    Cmb_Zero->addItems({Text(141), Text(142), Text(143), Text(144)});

    // Only an exact multiple of 1000 for languages 0..4 selects its entry: offset 2000 selects
    // entry 2, while 2500 selects entry 0.
    const int language = LanguageOffset / 1000;
    Cmb_Langue->setCurrentIndex(
        LanguageOffset % 1000 == 0 && language >= 0 && language <= 4 ? language : 0);
    Chk_Popup->setChecked(ApplicationShowsHints());
    const TGraphAnt& graph = main_.Graph();
    // Step3D 5 gives entry 0, 20 gives entry 2, and any other value entry 1.
    Cmb_3DRes->setCurrentIndex(graph.Step3D == 5 ? 0 : graph.Step3D == 20 ? 2 : 1);
    (graph.DrawMode3D == 1 ? Opt_3DLine : Opt_3DSurf)->setChecked(true);
    Cmb_Zero->setCurrentIndex(
        int(std::find(std::begin(ZeroPositions), std::end(ZeroPositions), graph.ZeroAt()) -
            std::begin(ZeroPositions)));
    Txt_AntFile->setText(Param.AntennaDir);
    Grp_Averaging->Show(RevolutionsPerAcquisition, graph.SpreadBand);
    Btn_Ok->setFocus();
}

void TFrm_Prefer::Cmb_LangueChange() {
    // Only the dialog's texts change here; the program's language changes in Btn_OkClick.
    ShowTexts(1000 * Cmb_Langue->currentIndex());
}

bool TFrm_Prefer::FolderExistsOrEmpty() {
    const QString folder = Txt_AntFile->text();
    // An empty edit counts as valid: it means no default folder.
    if (folder.isEmpty() || QFileInfo(folder).isDir())
        return true;
    MessageBox(Text(254), Text(250), MB_OK | MB_ICONWARNING);
    Txt_AntFile->setFocus();
    Txt_AntFile->selectAll();
    return false;
}

void TFrm_Prefer::Btn_OkClick() {
    // These run before the folder check, so they happen even when a bad folder keeps the dialog
    // open.
    main_.ClearSelection();
    main_.ReleaseCursor();
    // LanguageOffset changes before the folder check and stays changed when the check fails; the
    // host's ApplyLanguage runs only after it passes.
    LanguageOffset = 1000 * Cmb_Langue->currentIndex();
    // Qt's own texts, such as the buttons of the message that may follow,
    // take the language at once.
    UseQtTranslations(LanguageOffset);
    if (!FolderExistsOrEmpty())
        return;
    Param.AntennaDir = Txt_AntFile->text();
    // An empty folder leaves BrowseDir as it was.
    if (!Param.AntennaDir.isEmpty())
        Param.BrowseDir = Param.AntennaDir;

    main_.ApplyLanguage(LanguageOffset);

    TGraphAnt& graph = main_.Graph();
    const int resolution = Cmb_3DRes->currentIndex();
    // The reverse of FormShow's mapping; an index of -1 falls through to 20.
    graph.Step3D = resolution == 0 ? 5 : resolution == 1 ? 10 : 20;
    SetApplicationShowHints(Chk_Popup->isChecked());
    // 2 for surfaces and 1 for lines, matching the test in FormShow.
    graph.DrawMode3D = Opt_3DSurf->isChecked() ? 2 : 1;
    const int zero = Cmb_Zero->currentIndex();
    // An empty list (index -1) leaves the zero position as it was.
    if (zero >= 0 && zero <= 3)
        graph.SetZeroAt(ZeroPositions[zero]);
    RevolutionsPerAcquisition = Grp_Averaging->Revolutions();
    graph.SpreadBand = Grp_Averaging->Band();
    accept();
}

void TFrm_Prefer::Btn_SaveClick() {
    if (!FolderExistsOrEmpty())
        return;
    // One trailing separator goes, except from the root folder itself.
    QString folder = Txt_AntFile->text();
    // "/data/ant/" becomes "/data/ant", and the edit shows the trimmed text; "/" stays, and "/a//"
    // loses only one slash.
    if (folder.size() > 1 && folder.endsWith(QLatin1Char('/'))) {
        folder.chop(1);
        Txt_AntFile->setText(folder);
    }

    // Everything saved comes from the controls, so choices never applied with OK are saved too.
    const int language = Cmb_Langue->currentIndex();
    const int resolution = Cmb_3DRes->currentIndex();
    const int zero = Cmb_Zero->currentIndex();
    const QString preferences = QStringLiteral("PREFERENCES");
    // Rows of section, key, value: one key in GENERAL, seven in PREFERENCES. A language outside
    // 1..LanguageCount-1 saves language 0's name; any resolution index but 0 or 1 saves Low, any
    // zero index but 0..2 saves Top.
    const QString values[][3] = {
        {QStringLiteral("GENERAL"), QStringLiteral("Antenna Files"), folder},
        {preferences, QStringLiteral("Language"),
         LanguageName(language > 0 && language < LanguageCount ? language : 0)},
        {preferences, QStringLiteral("Popup help"),
         Chk_Popup->isChecked() ? QStringLiteral("Active") : QStringLiteral("Inactive")},
        {preferences, QStringLiteral("3D Resolution"),
         resolution == 0   ? QStringLiteral("High")
         : resolution == 1 ? QStringLiteral("Medium")
                           : QStringLiteral("Low")},
        {preferences, QStringLiteral("3D DrawMode"),
         Opt_3DSurf->isChecked() ? QStringLiteral("Surfaces") : QStringLiteral("Lines")},
        {preferences, QStringLiteral("2D Zero Position"),
         zero == 0   ? QStringLiteral("Left")
         : zero == 1 ? QStringLiteral("Right")
         : zero == 2 ? QStringLiteral("Bottom")
                     : QStringLiteral("Top")},
        {preferences, QString::fromLatin1(RevolutionsKey),
         QString::number(Grp_Averaging->Revolutions())},
        {preferences, QString::fromLatin1(SpreadBandKey), SpreadBandText(Grp_Averaging->Band())},
    };
    // A failed write has told the user; the keys after it are not written.
    for (const auto& value : values) {
        if (!WriteIniString(value[0], value[1], value[2]))
            return;
    }
}

void TFrm_Prefer::Btn_ResetClick() {
    // Only a Yes answer resets.
    if (MessageBox(Text(255), Text(250), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // Only the controls change: language 0, hints on, medium resolution (Step3D 10 once applied),
    // surfaces and zero at Top. Nothing reaches the program or the profile until OK or Save as
    // Default.
    Cmb_Langue->setCurrentIndex(0);
    Chk_Popup->setChecked(true);
    Cmb_3DRes->setCurrentIndex(1);
    Opt_3DSurf->setChecked(true);
    Cmb_Zero->setCurrentIndex(3);
    Grp_Averaging->Reset();
}

void TFrm_Prefer::Btn_CancelClick() {
    reject();
}

void TFrm_Prefer::Btn_BrowseClick() {
    // Modal; the edit changes only when the browse dialog reports an answer.
    Frm_Browse->exec();
    if (Frm_Browse->Answer)
        Txt_AntFile->setText(Frm_Browse->Directory());
}

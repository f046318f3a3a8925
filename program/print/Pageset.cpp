/*
 * Edits PageSettings through a modal page setup dialog. Each show the program asks for fills the
 * fields from PageSettings, and OK writes them back only after both scale boxes parse as whole
 * numbers above 0. The title box is held to PrintTitleLength characters as it changes, and the
 * hidden Print button runs whatever PrintCommand the caller set.
 */
#include "Pageset.h"

#include "PageSettings.h"
#include "platform/MessageBox.h"
#include "platform/NamedControl.h"
#include "platform/ScreenFacts.h"
#include "platform/ShowEvents.h"
#include "platform/Textes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextCursor>

namespace {

// Height the pattern figures' check box adds under the scales.
constexpr int FiguresLine = 24;

// Editable, so that any step can be typed; NoInsert keeps typed steps out of the list of choices.
QComboBox* ScaleBox(QWidget* parent, const char* name, int y, const QStringList& steps) {
    QComboBox* box = NamedControl<QComboBox>(parent, QString::fromLatin1(name), 200, y, 80, 22);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(steps);
    return box;
}

// Reads one scale box into step; on a refused text shows the conversion
// error naming the text.
bool ReadScale(const QComboBox* box, int& step) {
    const QString text = box->currentText();
    if (ParseScaleStep(text, step))
        return true;
    // The error text takes the refused text as its argument.
    MessageBox(Text(802).arg(text), Text(250), MB_OK | MB_ICONERROR);
    return false;
}

} // namespace

bool ParseScaleStep(const QString& text, int& step) {
    bool isInteger = false;
    // "10" gives 10; "abc", "2.5" and "0" return false and leave step as it was.
    const int value = text.toInt(&isInteger);
    // A step of 0 or less cannot be drawn: it is refused like text.
    if (!isInteger || value <= 0)
        return false;
    step = value;
    return true;
}

TFrm_PageSet::TFrm_PageSet(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Frm_PageSet"));
    setModal(true);
    // One line under the designed size holds the pattern figures' check box.
    setFixedSize(362, 283 + FiguresLine);

    Grp_General = NamedControl<QGroupBox>(this, QStringLiteral("Grp_General"), 8, 4, 346, 152);
    Lab_Titre = NamedControl<QLabel>(Grp_General, QStringLiteral("Lab_Titre"), 10, 20, 326, 16);
    Memo_Titre =
        NamedControl<QPlainTextEdit>(Grp_General, QStringLiteral("Memo_Titre"), 10, 38, 225, 33);
    Memo_Titre->setTabChangesFocus(true);
    Chk_Date = NamedControl<QCheckBox>(Grp_General, QStringLiteral("Chk_Date"), 10, 78, 326, 20);
    Chk_Time = NamedControl<QCheckBox>(Grp_General, QStringLiteral("Chk_Time"), 10, 101, 326, 20);
    Chk_Color = NamedControl<QCheckBox>(Grp_General, QStringLiteral("Chk_Color"), 10, 124, 326, 20);

    Grp_2DScales = NamedControl<QGroupBox>(this, QStringLiteral("Grp_2DScales"), 8, 162, 346, 78);
    Lab_dB = NamedControl<QLabel>(Grp_2DScales, QStringLiteral("Lab_dB"), 10, 22, 184, 18);
    Cmb_dBDiv = ScaleBox(Grp_2DScales, "Cmb_dBDiv", 20, {QStringLiteral("1"), QStringLiteral("5")});
    Lab_Degree = NamedControl<QLabel>(Grp_2DScales, QStringLiteral("Lab_Degree"), 10, 50, 184, 18);
    Cmb_DegDiv = ScaleBox(
        Grp_2DScales, "Cmb_DegDiv", 48,
        {QStringLiteral("5"), QStringLiteral("10"), QStringLiteral("15"), QStringLiteral("30")});

    Chk_Figures = NamedControl<QCheckBox>(this, QStringLiteral("Chk_Figures"), 18, 246, 336, 20);

    // The buttons move down by the check box's line: 250 + 24 = 274.
    const int buttons = 250 + FiguresLine;
    Btn_Print = NamedControl<QPushButton>(this, QStringLiteral("Btn_Print"), 8, buttons, 75, 25);
    // The Print button is hidden and is never the auto default, so Enter still goes to OK.
    Btn_Print->setAutoDefault(false);
    Btn_Print->setVisible(false);
    Btn_OK = NamedControl<QPushButton>(this, QStringLiteral("Btn_OK"), 190, buttons, 75, 25);
    Btn_OK->setDefault(true);
    Btn_Cancel =
        NamedControl<QPushButton>(this, QStringLiteral("Btn_Cancel"), 279, buttons, 75, 25);
    Btn_Cancel->setAutoDefault(false);

    // Every change to the title, typed or pasted, is checked against the length limit.
    connect(Memo_Titre, &QPlainTextEdit::textChanged, this, &TFrm_PageSet::LimitTitle);
    connect(Btn_OK, &QPushButton::clicked, this, &TFrm_PageSet::Btn_OKClick);
    connect(Btn_Cancel, &QPushButton::clicked, this, &TFrm_PageSet::Btn_CancelClick);
    connect(Btn_Print, &QPushButton::clicked, this, &TFrm_PageSet::Btn_PrintClick);
}

void TFrm_PageSet::showEvent(QShowEvent* event) {
    if (IsRealShow(event))
        FormShow();
    QDialog::showEvent(event);
}

void TFrm_PageSet::FormShow() {
    setWindowTitle(Text(340));
    Grp_General->setTitle(Text(341));
    Lab_Titre->setText(Text(342));
    Chk_Date->setText(Text(343));
    Chk_Time->setText(Text(344));
    Chk_Color->setText(Text(345));
    Chk_Figures->setText(Text(647));
    Grp_2DScales->setTitle(Text(346));
    Lab_dB->setText(Text(347));
    Lab_Degree->setText(Text(348));
    Btn_OK->setText(Text(148));
    Btn_Cancel->setText(Text(149));
    Btn_Print->setText(Text(7));

    // An empty title that has not yet been confirmed shows DefaultTitle cut to 40 characters. Once
    // the setup is confirmed, the stored title is shown as it is, even when empty.
    Memo_Titre->setPlainText(PageSettings.Confirmed || !PageSettings.PrintTitle.isEmpty()
                                 ? PageSettings.PrintTitle
                                 : DefaultTitle.left(PrintTitleLength));
    Chk_Date->setChecked(PageSettings.PrintDate != 0);
    Chk_Time->setChecked(PageSettings.PrintTime != 0);
    Chk_Color->setChecked(PageSettings.PrintColor != 0);
    Chk_Figures->setChecked(PageSettings.PrintFigures != 0);
    // setEditText shows the stored step even when it is not one of the list's choices.
    Cmb_dBDiv->setEditText(QString::number(PageSettings.PrintDbPerDiv));
    Cmb_DegDiv->setEditText(QString::number(PageSettings.PrintDegPerDiv));
    CentreOnScreen(*this);
    // With focus on OK, Enter confirms at once.
    Btn_OK->setFocus();
}

void TFrm_PageSet::LimitTitle() {
    const QString title = Memo_Titre->toPlainText();
    if (title.size() <= PrintTitleLength)
        return;
    // The blocker stops the shortening from firing textChanged and re-entering this method.
    const QSignalBlocker quiet(Memo_Titre);
    // A 45-character paste keeps its first 40 characters.
    Memo_Titre->setPlainText(title.left(PrintTitleLength));
    // Puts the cursor after the last character so typing goes on at the end.
    Memo_Titre->moveCursor(QTextCursor::End);
}

void TFrm_PageSet::Btn_OKClick() {
    int dbStep = 0;
    int degreeStep = 0;
    // Both boxes are read before anything is written. The dB box comes first and its failure skips
    // the degree box, so only one error shows.
    if (!ReadScale(Cmb_dBDiv, dbStep) || !ReadScale(Cmb_DegDiv, degreeStep))
        return;
    PageSettings.PrintTitle = Memo_Titre->toPlainText();
    // Check boxes store 1 or 0 into the byte fields.
    PageSettings.PrintDate = Chk_Date->isChecked() ? 1 : 0;
    PageSettings.PrintTime = Chk_Time->isChecked() ? 1 : 0;
    PageSettings.PrintColor = Chk_Color->isChecked() ? 1 : 0;
    PageSettings.PrintFigures = Chk_Figures->isChecked() ? 1 : 0;
    // From here on the stored title is used even when it is empty.
    PageSettings.Confirmed = true;
    PageSettings.PrintDbPerDiv = dbStep;
    PageSettings.PrintDegPerDiv = degreeStep;
    accept();
}

void TFrm_PageSet::Btn_CancelClick() {
    reject();
}

void TFrm_PageSet::Btn_PrintClick() {
    // When PrintCommand is unset, the button does nothing.
    if (PrintCommand)
        PrintCommand();
}

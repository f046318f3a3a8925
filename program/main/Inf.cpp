/*
 * Builds and runs the Summary Info dialog over the antenna slots. Each opening copies every slot's
 * type, description, author, comments and modified flag, and each plane's date and attenuation
 * text, into copies_. The tab bar picks which slot, from 2 upwards, the controls show. Edits reach
 * the copies only while Armed is set, and done writes them back to the antennas only after OK.
 */
#include "Inf.h"

#include "Main.h"
#include "antenna/NumberText.h"
#include "platform/MessageBox.h"
#include "platform/NamedControl.h"
#include "platform/ProgramFolder.h"
#include "platform/ShowEvents.h"
#include "platform/Textes.h"
#include "settings/AntennaTypes.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>

namespace {

// Fixed geometry in pixels: GroupTop is where the date and attenuation boxes start, and RowTop and
// RowStep place the rows inside them.
constexpr int DialogWidth = 440;
constexpr int DialogHeight = 492;
constexpr int GroupTop = 240;
constexpr int RowTop = 20;
constexpr int RowStep = 22;
constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 25;

// Reads the type catalogue from Ant_Typ.Txt in the program folder anew at each call.
TAntennaTypes Catalogue() {
    return TAntennaTypes(ProgramFile(QStringLiteral("Ant_Typ.Txt")));
}

// The memos show lines broken by LF; the antennas keep them broken by CR LF.
QString ShownLines(const QString& text) {
    return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Inverse of ShownLines, so CR LF text shown and stored again keeps its breaks.
QString StoredLines(const QString& text) {
    return QString(text).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

// A sunken framed label serving as a read-only field, RowStep - 2 = 20 pixels high.
QLabel* Panel(QWidget* parent, const QString& name, int x, int y, int w) {
    auto* panel = NamedControl<QLabel>(parent, name, x, y, w, RowStep - 2);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return panel;
}

// Height of a plane group box holding the given number of rows.
int GroupHeight(int rows) {
    // For two rows: 20 + 2 * 22 + 8 = 72 pixels.
    return RowTop + rows * RowStep + 8;
}

} // namespace

TFrm_Inf::TFrm_Inf(TFrm_Main& main) : QDialog(&main), main_(main) {
    setObjectName(QStringLiteral("Frm_Inf"));
    setModal(true);
    setFixedSize(DialogWidth, DialogHeight);

    TabAnt = NamedControl<QTabBar>(this, QStringLiteral("TabAnt"), 8, 8, DialogWidth - 16, 24);
    // Six tabs, one for each slot from 2 upwards; their captions are set at each opening.
    for (int tab = 0; tab < 6; ++tab)
        TabAnt->addTab(QString());
    Lab_Type = NamedControl<QLabel>(this, QStringLiteral("Lab_Type"), 16, 44, 80, 20);
    Cmb_Type = NamedControl<QComboBox>(this, QStringLiteral("Cmb_Type"), 100, 42, 324, 22);
    // Any type can be typed, and NoInsert keeps typed text out of the catalogue list.
    Cmb_Type->setEditable(true);
    Cmb_Type->setInsertPolicy(QComboBox::NoInsert);
    Lab_Desc = NamedControl<QLabel>(this, QStringLiteral("Lab_Desc"), 16, 74, 80, 20);
    Memo_Desc = NamedControl<QPlainTextEdit>(this, QStringLiteral("Memo_Desc"), 100, 72, 324, 66);
    Lab_Author = NamedControl<QLabel>(this, QStringLiteral("Lab_Author"), 16, 148, 80, 20);
    Txt_Author = NamedControl<QLineEdit>(this, QStringLiteral("Txt_Author"), 100, 146, 324, 22);
    Lab_Comments = NamedControl<QLabel>(this, QStringLiteral("Lab_Comments"), 16, 178, 80, 20);
    Memo_Comments =
        NamedControl<QPlainTextEdit>(this, QStringLiteral("Memo_Comments"), 100, 176, 324, 56);
    for (QPlainTextEdit* memo : {Memo_Desc, Memo_Comments})
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    // Both boxes are first made tall enough for every plane; FillControls resizes them to the rows
    // it shows.
    Grp_Date = NamedControl<QGroupBox>(this, QStringLiteral("Grp_Date"), 8, GroupTop, 256,
                                       GroupHeight(PlaneCount));
    Grp_Attenu = NamedControl<QGroupBox>(this, QStringLiteral("Grp_Attenu"), 272, GroupTop, 160,
                                         GroupHeight(PlaneCount));
    for (int plane = 1; plane <= PlaneCount; ++plane) {
        // Plane 3 sits at 20 + 2 * 22 = 64.
        const int y = RowTop + (plane - 1) * RowStep;
        Lab_DateRow[plane] = NamedControl<QLabel>(
            Grp_Date, QStringLiteral("Lab_Date_R%1").arg(plane), 8, y, 16, RowStep - 2);
        Pan_Date[plane] = Panel(Grp_Date, QStringLiteral("Pan_Date_P%1").arg(plane), 28, y, 220);
        Lab_AttRow[plane] = NamedControl<QLabel>(
            Grp_Attenu, QStringLiteral("Lab_Att_R%1").arg(plane), 8, y, 16, RowStep - 2);
        Pan_Att[plane] = Panel(Grp_Attenu, QStringLiteral("Pan_Att_P%1").arg(plane), 28, y, 80);
        Lab_dB[plane] = NamedControl<QLabel>(Grp_Attenu, QStringLiteral("Lab_dB%1").arg(plane), 114,
                                             y, 30, RowStep - 2);
        Lab_dB[plane]->setText(QStringLiteral("dB"));
    }

    // The buttons go below the full-height boxes, so they stay put when the boxes shrink; their x
    // is set at each opening.
    const int buttonTop = GroupTop + GroupHeight(PlaneCount) + 12;
    Btn_Ok = NamedControl<QPushButton>(this, QStringLiteral("Btn_Ok"), 0, buttonTop, ButtonWidth,
                                       ButtonHeight);
    Btn_Ok->setDefault(true);
    Btn_Cancel = NamedControl<QPushButton>(this, QStringLiteral("Btn_Cancel"), 0, buttonTop,
                                           ButtonWidth, ButtonHeight);

    connect(Btn_Ok, &QPushButton::clicked, this, &TFrm_Inf::Btn_OkClick);
    connect(Btn_Cancel, &QPushButton::clicked, this, &TFrm_Inf::Btn_CancelClick);
    connect(TabAnt, &QTabBar::currentChanged, this, &TFrm_Inf::FillControls);
    // A type edit also replaces the slot's description with the catalogue's. The setPlainText
    // inside RecomputeDescription comes back through Memo_Desc's handler, which stores the same
    // text again.
    connect(Cmb_Type, &QComboBox::editTextChanged, this, [this](const QString& text) {
        if (!Armed)
            return;
        copies_[TabSlot()].AntennaType = text;
        RecomputeDescription();
        copies_[TabSlot()].Modified = true;
    });
    connect(Memo_Desc, &QPlainTextEdit::textChanged, this,
            [this] { TextEdited(&TSlotCopy::Description, StoredLines(Memo_Desc->toPlainText())); });
    connect(Txt_Author, &QLineEdit::textChanged, this,
            [this](const QString& text) { TextEdited(&TSlotCopy::Author, text); });
    connect(Memo_Comments, &QPlainTextEdit::textChanged, this, [this] {
        TextEdited(&TSlotCopy::Comments, StoredLines(Memo_Comments->toPlainText()));
    });
}

int TFrm_Inf::TabSlot() const {
    // Tab index 0 is slot 2, so slot 1 is never edited through the tabs.
    return TabAnt->currentIndex() + 2;
}

// One handler serves the three free texts; field names the TSlotCopy member that the control
// edits.
void TFrm_Inf::TextEdited(QString TSlotCopy::*field, const QString& text) {
    if (!Armed)
        return;
    copies_[TabSlot()].*field = text;
    copies_[TabSlot()].Modified = true;
}

void TFrm_Inf::showEvent(QShowEvent* event) {
    if (IsRealShow(event))
        FormShow();
    QDialog::showEvent(event);
}

void TFrm_Inf::FormShow() {
    // Armed goes false first, because clearing and refilling the type list below can change the
    // combo's text, and that must not count as an edit. Result is reset so that an earlier answer
    // does not carry over.
    Armed = false;
    Result = 0;
    setWindowTitle(Text(189));
    Lab_Type->setText(Text(191));
    Lab_Desc->setText(Text(192));
    Lab_Author->setText(Text(193));
    Lab_Comments->setText(Text(194));
    Grp_Date->setTitle(Text(190));
    Grp_Attenu->setTitle(Text(158));
    Btn_Ok->setText(Text(148));
    Btn_Cancel->setText(Text(149));

    // (440 - 75) / 2 = 182.5 rounds to 183. Mode 1 shows OK alone at 183; otherwise OK sits at 113
    // and Cancel at 253.
    const int centred = qRound((width() - ButtonWidth) / 2.0);
    Btn_Cancel->setVisible(Mode != 1);
    Btn_Ok->move(Mode == 1 ? centred : centred - 70, Btn_Ok->y());
    Btn_Cancel->move(centred + 70, Btn_Cancel->y());

    {
        // Blocked so that setting the captions and the index does not run FillControls before the
        // copies below are loaded; FillControls runs explicitly afterwards.
        const QSignalBlocker quiet(TabAnt);
        for (int slot = 2; slot <= SlotCount; ++slot)
            TabAnt->setTabText(slot - 2,
                               QFileInfo(main_.Slots[slot]->FileName).fileName().toLower());
        TabAnt->setCurrentIndex(main_.SelectedSlot - 2);
    }
    FillTypeList();

    // Every slot is copied, slot 1 included. Dates and attenuations are copied for display only.
    for (int slot = 1; slot <= SlotCount; ++slot) {
        const TAntenna& antenna = *main_.Slots[slot];
        TSlotCopy& copy = copies_[slot];
        copy.AntennaType = antenna.AntennaType;
        copy.Description = antenna.Description;
        copy.Author = antenna.Author;
        copy.Comments = antenna.Comments;
        copy.Modified = antenna.Modified;
        for (int plane = 1; plane <= PlaneCount; ++plane) {
            copy.DateTime[plane] = antenna.Plans[plane].DateTime;
            copy.Attenuation[plane] = GeneralFloatText(antenna.Plans[plane].Attenuation);
        }
    }
    FillControls();
    Btn_Ok->setFocus();
}

void TFrm_Inf::FillTypeList() {
    Cmb_Type->clear();
    Cmb_Type->addItems(Catalogue().TypeNames(LanguageOffset));
}

void TFrm_Inf::FillControls() {
    // Loading the controls fires their change signals; with Armed false, the handlers ignore them.
    Armed = false;
    const int slot = TabSlot();
    const TSlotCopy& copy = copies_[slot];
    Cmb_Type->setCurrentText(copy.AntennaType);
    Memo_Desc->setPlainText(ShownLines(copy.Description));
    Txt_Author->setText(copy.Author);
    Memo_Comments->setPlainText(ShownLines(copy.Comments));

    // Slots 6 and up show one numbered row per plane. The others show two rows, E and H, and hide
    // the rest.
    const bool patterns = slot >= 6;
    const int rows = patterns ? PlaneCount : 2;
    for (int plane = 1; plane <= PlaneCount; ++plane) {
        const bool shown = plane <= rows;
        for (QLabel* label : {Lab_DateRow[plane], Pan_Date[plane], Lab_AttRow[plane],
                              Pan_Att[plane], Lab_dB[plane]})
            label->setVisible(shown);
        if (!shown)
            continue;
        const QString row = patterns ? QString::number(plane)
                                     : QString(plane == 1 ? QLatin1Char('E') : QLatin1Char('H'));
        Lab_DateRow[plane]->setText(row);
        Lab_AttRow[plane]->setText(row);
        Pan_Date[plane]->setText(copy.DateTime[plane]);
        Pan_Att[plane]->setText(copy.Attenuation[plane]);
    }
    // Each box takes the height of its shown rows, for example 72 pixels for two.
    Grp_Date->resize(Grp_Date->width(), GroupHeight(rows));
    Grp_Attenu->resize(Grp_Attenu->width(), GroupHeight(rows));
    Armed = true;
}

void TFrm_Inf::RecomputeDescription() {
    const int slot = TabSlot();
    const TAntennaTypes catalogue = Catalogue();
    const QString description =
        catalogue.Description(catalogue.Match(copies_[slot].AntennaType, LanguageOffset));
    copies_[slot].Description = description;
    Memo_Desc->setPlainText(ShownLines(description));
}

void TFrm_Inf::Btn_OkClick() {
    // Result has to be 1 before accept(), because done() writes back only then.
    Result = 1;
    accept();
}

void TFrm_Inf::Btn_CancelClick() {
    Result = 2;
    reject();
}

void TFrm_Inf::done(int result) {
    // Any close other than OK, such as Cancel, Escape or the title bar, ends as Cancel without
    // writing back.
    if (Result != 1) {
        Result = 2;
        QDialog::done(result);
        return;
    }
    // Returning without QDialog::done keeps the dialog open after the warning. Result goes back to
    // 0 so that a later Escape is not taken as OK.
    if (Mode == 1 && copies_[main_.SelectedSlot].AntennaType.isEmpty()) {
        MessageBox(Text(251), Text(250), MB_OK | MB_ICONWARNING);
        Result = 0;
        return;
    }
    // Only the four texts and the Modified flag go back; dates and attenuations are not written.
    for (int slot = 1; slot <= SlotCount; ++slot) {
        TAntenna& antenna = *main_.Slots[slot];
        const TSlotCopy& copy = copies_[slot];
        antenna.AntennaType = copy.AntennaType;
        antenna.Description = copy.Description;
        antenna.Author = copy.Author;
        antenna.Comments = copy.Comments;
        antenna.Modified = copy.Modified;
    }
    QDialog::done(result);
}

int RunInfDialog(TFrm_Main& main, int mode) {
    // The dialog is found again by its object name among the main window's children, so one
    // instance serves every call.
    auto* dialog = main.findChild<TFrm_Inf*>(QStringLiteral("Frm_Inf"));
    if (!dialog)
        dialog = new TFrm_Inf(main);
    // Mode is set before exec, so FormShow places the buttons for it.
    dialog->Mode = mode;
    dialog->exec();
    return dialog->Result;
}

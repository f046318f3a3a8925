/*
 * Measures a plane's gain against a reference plane of known gain in dBi or dBd, with an
 * uncertainty budget of five typed terms, shows the result as text lines, and on request stores it
 * on the tested plane. The constructor builds the controls and wires every folder, plane, unit and
 * text change to Recompute. Each real showing sets the captions, refills both folder lists and
 * their plane lists while keeping earlier choices, and then recomputes. Recompute and Keep both go
 * through Measure, which reads the slot and plane numbers stored as item data in the combos.
 */
#include "GainDialog.h"

#include "Main.h"
#include "analysis/GainEfficiency.h"
#include "analysis/GainLines.h"
#include "analysis/PlaneGain.h"
#include "graph/IntegralDirectivity.h"
#include "platform/NamedControl.h"
#include "platform/ScreenFacts.h"
#include "platform/ShowEvents.h"
#include "platform/Textes.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <cmath>
#include <limits>
#include <tuple>
#include <utility>

namespace {

// Slot 1 never appears in the folder lists; slots from 2 up are listed, numbered from 1.
constexpr int FirstFolderSlot = 2;
// This is the position of dBd in the unit list, after dBi at 0.
constexpr int DipoleUnitIndex = 1;

// A number typed in the user's locale, or with a decimal point; NaN for
// anything else. No thousands separator is read: a locale with a decimal
// comma writes it as a point, so 1.000 typed there would read as a thousand
// where the user meant one.
double TypedNumber(const QLineEdit* edit) {
    const QString text = edit->text().trimmed();
    // A fresh copy of each locale is tried in turn, and the first one that reads the whole text
    // wins; for example, 1.5 typed in a decimal-comma locale fails there and is read by the C
    // locale.
    for (QLocale locale : {QLocale(), QLocale::c()}) {
        locale.setNumberOptions(locale.numberOptions() | QLocale::RejectGroupSeparator);
        bool number = false;
        const double value = locale.toDouble(text, &number);
        if (number)
            return value;
    }
    // Empty or unreadable text ends here as NaN, and it is passed on as is.
    return std::numeric_limits<double>::quiet_NaN();
}

QLineEdit* TermEdit(QWidget* parent, const QString& name, int y, double value) {
    // Each term's edit sits at x 410, under the plane combos of the groups above.
    auto* edit = NamedControl<QLineEdit>(parent, name, 410, y, 80, 22);
    // The default is written with two decimals in the user's locale, so TypedNumber reads it back
    // on its first try.
    edit->setText(QLocale().toString(value, 'f', 2));
    return edit;
}

// The folder and plane choice of one side, its controls named after the side.
std::tuple<QLabel*, QComboBox*, QLabel*, QComboBox*> FolderRow(QGroupBox* group,
                                                               const QString& side) {
    // The order is label, folder combo, label, plane combo, which is the order the constructor's
    // std::tie unpacks.
    return {
        NamedControl<QLabel>(group, QStringLiteral("Lab_%1Folder").arg(side), 8, 22, 70, 20),
        NamedControl<QComboBox>(group, QStringLiteral("Cmb_%1Folder").arg(side), 80, 20, 250, 22),
        NamedControl<QLabel>(group, QStringLiteral("Lab_%1Plane").arg(side), 340, 22, 60, 20),
        NamedControl<QComboBox>(group, QStringLiteral("Cmb_%1Plane").arg(side), 410, 20, 80, 22)};
}

} // namespace

TFrm_Gain::TFrm_Gain(TFrm_Main& main) : QDialog(&main), main_(main) {
    setObjectName(QStringLiteral("Frm_Gain"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(520, 473);

    Grp_Reference = NamedControl<QGroupBox>(this, QStringLiteral("Grp_Reference"), 8, 8, 504, 80);
    std::tie(Lab_RefFolder, Cmb_RefFolder, Lab_RefPlane, Cmb_RefPlane) =
        FolderRow(Grp_Reference, QStringLiteral("Ref"));
    Lab_RefGain = NamedControl<QLabel>(Grp_Reference, QStringLiteral("Lab_RefGain"), 8, 50, 70, 20);
    Txt_RefGain =
        NamedControl<QLineEdit>(Grp_Reference, QStringLiteral("Txt_RefGain"), 80, 48, 80, 22);
    Cmb_RefUnit =
        NamedControl<QComboBox>(Grp_Reference, QStringLiteral("Cmb_RefUnit"), 166, 48, 64, 22);
    // The order of the items matters: DipoleUnitIndex picks dBd at index 1.
    Cmb_RefUnit->addItems({QStringLiteral("dBi"), QStringLiteral("dBd")});

    Grp_UnderTest = NamedControl<QGroupBox>(this, QStringLiteral("Grp_UnderTest"), 8, 96, 504, 52);
    std::tie(Lab_AutFolder, Cmb_AutFolder, Lab_AutPlane, Cmb_AutPlane) =
        FolderRow(Grp_UnderTest, QStringLiteral("Aut"));

    // A default-constructed settings object supplies the starting value of each of the five budget
    // edits.
    const GainBudgetSettings defaults;
    Grp_Budget = NamedControl<QGroupBox>(this, QStringLiteral("Grp_Budget"), 8, 156, 504, 148);
    // Budget labels span the row left of the edits and sit 2 px lower so that their text lines up
    // with the edit text.
    const auto label = [this](const char* name, int y) {
        return NamedControl<QLabel>(Grp_Budget, QString::fromLatin1(name), 8, y + 2, 396, 20);
    };
    Lab_URefGain = label("Lab_URefGain", 20);
    Txt_URefGain =
        TermEdit(Grp_Budget, QStringLiteral("Txt_URefGain"), 20, defaults.referenceGainDb);
    Lab_ULinearity = label("Lab_ULinearity", 44);
    Txt_ULinearity =
        TermEdit(Grp_Budget, QStringLiteral("Txt_ULinearity"), 44, defaults.linearityDbPer10Db);
    Lab_URepeatability = label("Lab_URepeatability", 68);
    Txt_URepeatability =
        TermEdit(Grp_Budget, QStringLiteral("Txt_URepeatability"), 68, defaults.repeatabilityDb);
    Lab_UAlignment = label("Lab_UAlignment", 92);
    Txt_UAlignment =
        TermEdit(Grp_Budget, QStringLiteral("Txt_UAlignment"), 92, defaults.alignmentDb);
    Lab_UMismatch = label("Lab_UMismatch", 116);
    Txt_UMismatch = TermEdit(Grp_Budget, QStringLiteral("Txt_UMismatch"), 116, defaults.mismatchDb);

    Memo_Result =
        NamedControl<QPlainTextEdit>(this, QStringLiteral("Memo_Result"), 8, 312, 504, 120);
    Memo_Result->setReadOnly(true);
    Btn_Keep = NamedControl<QPushButton>(this, QStringLiteral("Btn_Keep"), 252, 440, 180, 25);
    Btn_Close = NamedControl<QPushButton>(this, QStringLiteral("Btn_Close"), 437, 440, 75, 25);
    Btn_Close->setDefault(true);
    RefreshCaptions();

    // A folder change first refills that side's plane list and only then recomputes, so Measure
    // never reads a plane number left over from the previous folder.
    for (const auto& pair :
         {std::pair{Cmb_RefFolder, Cmb_RefPlane}, std::pair{Cmb_AutFolder, Cmb_AutPlane}}) {
        QComboBox* folder = pair.first;
        QComboBox* plane = pair.second;
        connect(folder, &QComboBox::currentIndexChanged, this, [this, folder, plane] {
            FillPlanes(folder, plane);
            Recompute();
        });
    }
    // Plane, unit and text changes only need the result measured again.
    for (QComboBox* combo : {Cmb_RefPlane, Cmb_RefUnit, Cmb_AutPlane})
        connect(combo, &QComboBox::currentIndexChanged, this, &TFrm_Gain::Recompute);
    for (QLineEdit* edit : {Txt_RefGain, Txt_URefGain, Txt_ULinearity, Txt_URepeatability,
                            Txt_UAlignment, Txt_UMismatch})
        connect(edit, &QLineEdit::textChanged, this, &TFrm_Gain::Recompute);
    connect(Btn_Keep, &QPushButton::clicked, this, &TFrm_Gain::Btn_KeepClick);
    connect(Btn_Close, &QPushButton::clicked, this, &QDialog::accept);
}

void TFrm_Gain::RefreshCaptions() {
    setWindowTitle(Text(601));
    Grp_Reference->setTitle(Text(602));
    Grp_UnderTest->setTitle(Text(603));
    Grp_Budget->setTitle(Text(607));
    for (QLabel* folder : {Lab_RefFolder, Lab_AutFolder})
        folder->setText(Text(604));
    for (QLabel* plane : {Lab_RefPlane, Lab_AutPlane})
        plane->setText(Text(605));
    Lab_RefGain->setText(Text(606));
    Lab_URefGain->setText(Text(608));
    Lab_ULinearity->setText(Text(609));
    Lab_URepeatability->setText(Text(622));
    Lab_UAlignment->setText(Text(625));
    Lab_UMismatch->setText(Text(626));
    Btn_Keep->setText(Text(629));
    Btn_Close->setText(Text(630));
}

// Folders 1..6 by number and file name, each keeping its slot; the choices
// made stay when the dialog is shown again.
void TFrm_Gain::FillFolders() {
    for (QComboBox* combo : {Cmb_RefFolder, Cmb_AutFolder}) {
        // Filled quietly: the result is measured once both sides are there.
        const QSignalBlocker quiet(combo);
        // This is -1 on the first fill; the reference then takes the first item and the tested
        // side the second.
        const int chosen = combo->currentIndex();
        combo->clear();
        for (int slot = FirstFolderSlot; slot <= SlotCount; ++slot) {
            const TAntenna* antenna = main_.Slots[slot];
            QString item = QString::number(slot - 1);
            // An empty slot shows only its folder number.
            if (!antenna->Empty)
                item += QStringLiteral(": ") + QFileInfo(antenna->FileName).fileName();
            // The slot number is kept as item data; FillPlanes, Measure and Keep read the slot
            // from it, not from the list index.
            combo->addItem(item, slot);
        }
        combo->setCurrentIndex(chosen >= 0 ? chosen : (combo == Cmb_AutFolder ? 1 : 0));
    }
    // Plane lists are filled after both folder lists, since each reads its folder's current slot.
    FillPlanes(Cmb_RefFolder, Cmb_RefPlane);
    FillPlanes(Cmb_AutFolder, Cmb_AutPlane);
}

void TFrm_Gain::FillPlanes(QComboBox* folder, QComboBox* plane) {
    const int slot = folder->currentData().toInt();
    const TAntenna* antenna = main_.Slots[slot];
    // The previous plane index is kept; -1 from an empty list becomes 0.
    const int chosen = std::max(plane->currentIndex(), 0);
    const QSignalBlocker quiet(plane);
    plane->clear();
    // UsedPlaneCount items, each holding its plane number as data; planes 1 and 2 of an antenna
    // with E/H planes are named E and H.
    for (int n = 1; n <= UsedPlaneCount(slot); ++n) {
        const bool eh = antenna->EHPlanes && n <= 2;
        plane->addItem(eh ? QString(n == 1 ? u'E' : u'H') : QString::number(n), n);
    }
    // The kept index is clamped to the new list: a third plane (index 2) chosen before, with a
    // folder of two planes, becomes index 1; an empty list leaves no current item.
    plane->setCurrentIndex(std::min(chosen, plane->count() - 1));
}

GainBudgetSettings TFrm_Gain::Budget() const {
    GainBudgetSettings budget;
    // Each term is NaN when its text does not read as a number.
    budget.referenceGainDb = TypedNumber(Txt_URefGain);
    budget.linearityDbPer10Db = TypedNumber(Txt_ULinearity);
    budget.repeatabilityDb = TypedNumber(Txt_URepeatability);
    budget.alignmentDb = TypedNumber(Txt_UAlignment);
    budget.mismatchDb = TypedNumber(Txt_UMismatch);
    return budget;
}

GainMeasurement TFrm_Gain::Measure() const {
    // Plans are indexed by the plane number taken from the item data.
    const TPlan& reference = main_.Slots[Cmb_RefFolder->currentData().toInt()]
                                 ->Plans[Cmb_RefPlane->currentData().toInt()];
    const TPlan& underTest = main_.Slots[Cmb_AutFolder->currentData().toInt()]
                                 ->Plans[Cmb_AutPlane->currentData().toInt()];
    // The typed reference gain is converted to dBi when dBd is chosen, before the measurement.
    const GainUnit unit =
        Cmb_RefUnit->currentIndex() == DipoleUnitIndex ? GainUnit::Dbd : GainUnit::Dbi;
    return MeasureGain(GainInDbi(TypedNumber(Txt_RefGain), unit), reference, underTest, Budget());
}

void TFrm_Gain::Recompute() {
    // Nothing is chosen before the dialog is first shown.
    if (Cmb_RefPlane->count() == 0 || Cmb_AutPlane->count() == 0)
        return;
    const GainMeasurement measurement = Measure();
    // The reference name is left empty for display; Keep supplies the file and plane name.
    const std::optional<TPlaneGain> gain = PlaneGainFrom(measurement, {});
    // Keep is usable only while a gain can be derived from the current choices.
    Btn_Keep->setEnabled(gain.has_value());
    if (!gain) {
        // A fixed caption is followed by the text of the reason the measurement was refused.
        Memo_Result->setPlainText(Text(631) + GainRefusalText(measurement.result.refusal));
        return;
    }
    const TAntenna* antenna = main_.Slots[Cmb_AutFolder->currentData().toInt()];
    std::vector<GainEfficiency> efficiencies;
    // Efficiencies are computed only for an antenna with E/H planes, from directivity estimates of
    // its planes 1 and 2; otherwise the list stays empty.
    if (antenna->EHPlanes)
        efficiencies = EfficienciesOf(gain->GainDbi,
                                      DirectivityEstimates(antenna->Plans[1], antenna->Plans[2]));
    QStringList lines = GainLines(*gain, efficiencies);
    const QString bound = GainBoundText(measurement.result);
    // When there is a bound line, it goes second, after the first result line.
    if (!bound.isEmpty())
        lines.insert(1, bound);
    Memo_Result->setPlainText(lines.join(QLatin1Char('\n')));
}

void TFrm_Gain::Btn_KeepClick() {
    const int referenceSlot = Cmb_RefFolder->currentData().toInt();
    const QString reference = QFileInfo(main_.Slots[referenceSlot]->FileName).fileName() +
                              QStringLiteral(", ") + Cmb_RefPlane->currentText();
    // The measurement is made again from the current controls, and the result is recorded with a
    // reference of the form "file name, plane".
    const std::optional<TPlaneGain> gain = PlaneGainFrom(Measure(), reference);
    // No gain means nothing is stored and nothing is marked.
    if (!gain)
        return;
    TAntenna* antenna = main_.Slots[Cmb_AutFolder->currentData().toInt()];
    SetPlaneGain(antenna->Plans[Cmb_AutPlane->currentData().toInt()], *gain);
    // The tested antenna is marked modified, then the main window's AjusterTailleTab_Ant runs.
    antenna->Modified = true;
    main_.AjusterTailleTab_Ant();
}

void TFrm_Gain::showEvent(QShowEvent* event) {
    // Only when IsRealShow accepts the event are the captions, lists and result redone. The order
    // matters: Recompute needs both plane lists filled, and FillFolders fills them.
    if (IsRealShow(event)) {
        RefreshCaptions();
        FillFolders();
        Recompute();
        CentreOnScreen(*this);
    }
    QDialog::showEvent(event);
}

void TFrm_Main::Mnu_GainClick() {
    // The dialog is created once and reused, so folder, plane and term choices carry over between
    // showings.
    if (!Frm_Gain)
        Frm_Gain = new TFrm_Gain(*this);
    Frm_Gain->exec();
}

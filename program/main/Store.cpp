/*
 * Runs the Store dialog, which moves plane 1 of the acquisition slot into a chosen place of folder
 * slots 2 and up, and builds the date-time text stamped on stored planes. The constructor makes
 * one radio button per place. FormShow refreshes the captions on each opening and preselects the
 * first empty place. OK calls StoreInto, which asks before overwriting, copies the levels and
 * their derived values, empties the acquisition plane, selects the stored trace and opens the
 * summary dialog. RunStoreDialog reuses one dialog and reports through Stored whether OK was
 * pressed.
 */
#include "Store.h"

#include "Inf.h"
#include "Main.h"
#include "analysis/PlaneGain.h"
#include "antenna/Antenna.h"
#include "antenna/PlaneSpread.h"
#include "platform/MessageBox.h"
#include "platform/ShowEvents.h"
#include "platform/Textes.h"

#include <QButtonGroup>
#include <QDateTime>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Places of a folder slot: planes 1..2 of the E/H folders, 1..8 of the
// phased-array folders.
int PlacesOf(int slot) {
    // Slot 1 is the acquisition slot and has no places; slots 2 to 5 have two places each, and
    // higher slots have PlaneCount.
    return slot <= 5 ? 2 : PlaneCount;
}

} // namespace

QString StoreDateTime(const QDateTime& when) {
    const QLocale locale;
    QString text = locale.toString(when.date(), QLocale::ShortFormat);
    // A time of exactly 00:00:00 is left out, so such a stamp shows the date only.
    if (when.time() != QTime(0, 0))
        text += QLatin1Char(' ') +
                locale.toString(when.time(), LongTimeFormatWithoutZone(locale.timeFormat()));
    // The text goes into antenna files in code page 1252: every kind of space
    // becomes a plain space, every digit an ASCII digit, and the invisible
    // direction marks go.
    QString plain;
    for (const QChar c : text) {
        if (c.isSpace())
            plain += QLatin1Char(' ');
        else if (c.isDigit() && c.unicode() > 0x7F)
            plain += QLatin1Char(static_cast<char>('0' + c.digitValue()));
        else if (c.category() != QChar::Other_Format)
            plain += c;
    }
    return plain;
}

TFrm_Store::TFrm_Store(TFrm_Main& main) : QDialog(&main), main_(main) {
    setObjectName(QStringLiteral("Frm_Store"));
    setModal(true);
    auto* grid = new QGridLayout(this);
    Lab_Store = new QLabel(this);
    Lab_Store->setObjectName(QStringLiteral("Lab_Store"));
    Lab_Store->setWordWrap(true);
    grid->addWidget(Lab_Store, 0, 0, 1, 6);
    places_ = new QButtonGroup(this);
    places_->setExclusive(true);
    // Folder n is slot n + 1. Folders 1 to 4 get E and H places, while 5 and 6 are phased-array
    // folders named PAA1 and PAA2.
    for (int folder = 1; folder <= 6; ++folder) {
        const int slot = folder + 1;
        auto* title = new QLabel(this);
        title->setObjectName(QStringLiteral("Lab_Ant%1").arg(folder));
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
        Lab_Ant[folder] = title;
        grid->addWidget(title, 1, folder - 1);
        for (int plane = 1; plane <= PlacesOf(slot); ++plane) {
            auto* option = new QRadioButton(this);
            option->setObjectName(
                slot <= 5 ? QStringLiteral("Opt_Ant%1%2")
                                .arg(folder)
                                .arg(plane == 1 ? QLatin1Char('E') : QLatin1Char('H'))
                          : QStringLiteral("Opt_AntPAA%1_%2").arg(folder - 4).arg(plane));
            places_->addButton(option);
            placeButtons_[slot][plane] = option;
            // The place rows start at 2, below the folder titles; the buttons at row 10 sit below
            // the largest column.
            grid->addWidget(option, 1 + plane, folder - 1);
            // Pressing any place enables OK, which FormShow disables when it finds no empty place.
            connect(option, &QRadioButton::pressed, this, [this] { Btn_Ok->setEnabled(true); });
        }
    }
    Btn_Ok = new QPushButton(this);
    Btn_Ok->setObjectName(QStringLiteral("Btn_Ok"));
    Btn_Ok->setDefault(true);
    Btn_Cancel = new QPushButton(this);
    Btn_Cancel->setObjectName(QStringLiteral("Btn_Cancel"));
    grid->addWidget(Btn_Ok, 10, 4);
    grid->addWidget(Btn_Cancel, 10, 5);
    connect(Btn_Ok, &QPushButton::clicked, this, &TFrm_Store::Btn_OkClick);
    connect(Btn_Cancel, &QPushButton::clicked, this, &TFrm_Store::Btn_CancelClick);
}

QRadioButton* TFrm_Store::Place(int slot, int plane) const {
    // Requests outside the built buttons return null rather than reading the array.
    if (slot < 2 || slot > SlotCount || plane < 1 || plane > PlacesOf(slot))
        return nullptr;
    return placeButtons_[slot][plane];
}

void TFrm_Store::showEvent(QShowEvent* event) {
    if (IsRealShow(event))
        FormShow();
    QDialog::showEvent(event);
}

void TFrm_Store::FormShow() {
    setWindowTitle(Text(327));
    Lab_Store->setText(Text(328));
    for (int folder = 1; folder <= 6; ++folder)
        Lab_Ant[folder]->setText(QFileInfo(main_.Slots[folder + 1]->FileName).fileName().toLower());
    for (int slot = 2; slot <= SlotCount; ++slot) {
        for (int plane = 1; plane <= PlacesOf(slot); ++plane) {
            placeButtons_[slot][plane]->setText(slot <= 5 ? Text(plane == 1 ? 329 : 330)
                                                          : Text(331) + QLatin1Char(' ') +
                                                                QString::number(plane));
        }
    }
    Btn_Ok->setText(Text(148));
    Btn_Cancel->setText(Text(149));

    // An exclusive group will not uncheck its checked button, so exclusivity is lifted to clear
    // all of them.
    places_->setExclusive(false);
    for (QAbstractButton* option : places_->buttons())
        option->setChecked(false);
    places_->setExclusive(true);

    // The first empty place of the selected folder, else of the folders in order.
    QRadioButton* first = nullptr;
    auto firstEmptyOf = [this](int slot) -> QRadioButton* {
        for (int plane = 1; plane <= PlacesOf(slot); ++plane)
            if (main_.Slots[slot]->Plans[plane].Empty)
                return placeButtons_[slot][plane];
        return nullptr;
    };
    first = firstEmptyOf(main_.SelectedSlot);
    for (int slot = 2; !first && slot <= SlotCount; ++slot)
        first = firstEmptyOf(slot);
    if (first)
        first->setChecked(true);
    // With no empty place, OK stays disabled until a filled place is pressed; storing there asks
    // before overwriting.
    Btn_Ok->setEnabled(first != nullptr);
    (first ? Btn_Ok : Btn_Cancel)->setFocus();
}

void TFrm_Store::Btn_OkClick() {
    Stored = true;
    // The selection is cleared first; StoreInto then selects the stored trace.
    main_.ClearSelection();
    for (int slot = 2; slot <= SlotCount; ++slot) {
        for (int plane = 1; plane <= PlacesOf(slot); ++plane) {
            if (placeButtons_[slot][plane]->isChecked()) {
                // The overwrite question and Summary Info come up over the
                // dialog; it closes once the store is done.
                StoreInto(slot, plane);
                accept();
                return;
            }
        }
    }
    // This is reached only when no place is checked.
    accept();
}

void TFrm_Store::StoreInto(int slot, int plane) {
    TAntenna* target = main_.Slots[slot];
    TPlan& to = target->Plans[plane];
    const bool wasEmpty = to.Empty;
    // Declining returns without storing anything, yet Btn_OkClick still closes the dialog with
    // Stored set.
    if (!wasEmpty && MessageBox(target->FileName + QLatin1Char('\r') + Text(252), Text(250),
                                MB_YESNO | MB_ICONWARNING) != IDYES)
        return;
    if (!wasEmpty)
        main_.RememberPlane(slot, plane);
    to.Empty = false;
    target->Empty = false;
    to.DateTime = StoreDateTime(QDateTime::currentDateTime());
    target->Modified = true;
    TAntenna* acquisition = main_.Slots[1];
    TPlan& from = acquisition->Plans[1];
    // The copy is taken before the acquisition plane is marked empty, and it is handed to
    // StoreDone when a place is overwritten.
    const TPlan revolution = from;
    // Fields are copied one by one; the target plane's other fields, such as Selected, keep their
    // own values.
    std::copy(std::begin(from.Data), std::end(from.Data), to.Data);
    to.MSL = from.MSL;
    to.MSP = from.MSP;
    to.HalfPower1 = from.HalfPower1;
    to.HalfPower2 = from.HalfPower2;
    to.Attenuation = from.Attenuation;
    CopyPlaneSpread(from, to);
    // A gain measured by comparison belonged to the levels just replaced.
    ClearPlaneGain(to);
    // Only the Empty flags change; the acquisition plane's levels stay in place.
    from.Empty = true;
    acquisition->Empty = true;
    // PlanCount counts filled places, so an overwrite leaves it as it is.
    if (wasEmpty)
        ++target->PlanCount;
    else
        main_.StoreDone(slot, plane, revolution);
    // The trace code is slot * 100 + plane: slot 3, plane 2 gives 302.
    main_.Select_Trace(slot * 100 + plane);
    to.Visible = true;
    main_.SelectAntenne(slot);
    // The new pattern's antenna is described at once; a type is required.
    RunInfDialog(main_, 1);
    main_.RedrawGraph();
}

void TFrm_Store::Btn_CancelClick() {
    Stored = false;
    // Cancelling selects the current slot again, undoing the cleared state on screen.
    main_.SelectAntenne(main_.SelectedSlot);
    QDialog::reject();
}

void TFrm_Store::reject() {
    // Escape and the window's close button come through here as well, so they also leave Stored
    // false.
    Btn_CancelClick();
}

bool RunStoreDialog(TFrm_Main& main) {
    // One dialog is found by its object name among the main window's children, so it is created
    // only once.
    auto* dialog = main.findChild<TFrm_Store*>(QStringLiteral("Frm_Store"));
    if (!dialog)
        dialog = new TFrm_Store(main);
    dialog->Stored = false;
    dialog->exec();
    return dialog->Stored;
}

/*
 * Lays out the averaging group's label, spin box and combo at fixed positions and moves the
 * revolutions and band between them and the settings. Show fills the controls, Revolutions and
 * Band read them back, and Reset calls Show with one revolution and Min-Max. In Show, Band and
 * ShowTexts alike, combo index 1 stands for Mean-Sd and index 0 for Min-Max.
 */
#include "AveragingGroup.h"

#include "AveragingSettings.h"
#include "platform/NamedControl.h"
#include "platform/Textes.h"

#include <QComboBox>
#include <QLabel>
#include <QSpinBox>

TAveragingGroup::TAveragingGroup(QWidget* parent, int x, int y) : QGroupBox(parent) {
    setObjectName(QStringLiteral("Grp_Averaging"));
    setGeometry(x, y, 416, 74);
    Lab_Revolutions = NamedControl<QLabel>(this, "Lab_Revolutions", 8, 18, 200, 21);
    Spn_Revolutions = NamedControl<QSpinBox>(this, "Spn_Revolutions", 212, 18, 50, 22);
    Spn_Revolutions->setRange(1, MaxRevolutionsPerAcquisition);
    Lab_SpreadBand = NamedControl<QLabel>(this, "Lab_SpreadBand", 8, 44, 200, 21);
    Cmb_SpreadBand = NamedControl<QComboBox>(this, "Cmb_SpreadBand", 212, 44, 196, 22);
}

void TAveragingGroup::ShowTexts(int offset) {
    setTitle(TextAt(offset, 570));
    Lab_Revolutions->setText(TextAt(offset, 571));
    Lab_SpreadBand->setText(TextAt(offset, 572));
    // Clearing the combo drops its selection, so the index is kept and put back; before any items
    // exist it is -1, which becomes 0.
    const int band = Cmb_SpreadBand->currentIndex();
    Cmb_SpreadBand->clear();
    Cmb_SpreadBand->addItems({TextAt(offset, 573), TextAt(offset, 576)});
    Cmb_SpreadBand->setCurrentIndex(band < 0 ? 0 : band);
}

void TAveragingGroup::Show(int revolutions, TSpreadBand band) {
    Spn_Revolutions->setValue(revolutions);
    Cmb_SpreadBand->setCurrentIndex(band == TSpreadBand::MeanSd ? 1 : 0);
}

int TAveragingGroup::Revolutions() const {
    return Spn_Revolutions->value();
}

TSpreadBand TAveragingGroup::Band() const {
    return Cmb_SpreadBand->currentIndex() == 1 ? TSpreadBand::MeanSd : TSpreadBand::MinMax;
}

void TAveragingGroup::Reset() {
    Show(1, TSpreadBand::MinMax);
}

#pragma once

#include "analysis/SpreadBand.h"

#include <QGroupBox>

class QComboBox;
class QLabel;
class QSpinBox;

// The Preferences dialog's averaging choices: how many revolutions a run
// records and averages, and which band the views shade behind an averaged
// plane (lowest to highest level, or the mean less and plus one standard
// deviation).
class TAveragingGroup : public QGroupBox {
public:
    TAveragingGroup(QWidget* parent, int x, int y);

    QLabel* Lab_Revolutions;
    QSpinBox* Spn_Revolutions;
    QLabel* Lab_SpreadBand;
    QComboBox* Cmb_SpreadBand;

    void ShowTexts(int offset);
    void Show(int revolutions, TSpreadBand band);
    int Revolutions() const;
    TSpreadBand Band() const;
    // The defaults: one revolution, lowest to highest.
    void Reset();
};

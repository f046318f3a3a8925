#pragma once

#include "analysis/GainMeasurement.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TFrm_Main;

// Options > Gain by Comparison: the reference (a folder and plane with its
// stated gain, in dBi or dBd) and the antenna under test (a folder and
// plane), the terms of the uncertainty budget, and the result, measured again
// at each change. Keep stores the result with the plane under test, which
// marks its folder modified.
class TFrm_Gain : public QDialog {
    Q_OBJECT
public:
    explicit TFrm_Gain(TFrm_Main& main);

    // The measurement of the current choices.
    GainMeasurement Measure() const;
    // Measures again and shows the result; Keep is enabled when a gain is given.
    void Recompute();
    void Btn_KeepClick();

    QGroupBox* Grp_Reference;
    QLabel* Lab_RefFolder;
    QComboBox* Cmb_RefFolder;
    QLabel* Lab_RefPlane;
    QComboBox* Cmb_RefPlane;
    QLabel* Lab_RefGain;
    QLineEdit* Txt_RefGain;
    QComboBox* Cmb_RefUnit;
    QGroupBox* Grp_UnderTest;
    QLabel* Lab_AutFolder;
    QComboBox* Cmb_AutFolder;
    QLabel* Lab_AutPlane;
    QComboBox* Cmb_AutPlane;
    QGroupBox* Grp_Budget;
    QLabel* Lab_URefGain;
    QLineEdit* Txt_URefGain;
    QLabel* Lab_ULinearity;
    QLineEdit* Txt_ULinearity;
    QLabel* Lab_URepeatability;
    QLineEdit* Txt_URepeatability;
    QLabel* Lab_UAlignment;
    QLineEdit* Txt_UAlignment;
    QLabel* Lab_UMismatch;
    QLineEdit* Txt_UMismatch;
    QPlainTextEdit* Memo_Result;
    QPushButton* Btn_Keep;
    QPushButton* Btn_Close;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void RefreshCaptions();
    void FillFolders();
    void FillPlanes(QComboBox* folder, QComboBox* plane);
    GainBudgetSettings Budget() const;

    TFrm_Main& main_;
};

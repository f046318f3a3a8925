#pragma once

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// Page setup of the print job: title, date, time, colour and the two scales
// of the printed polar graph, kept in PageSettings.
class TFrm_PageSet : public QDialog {
    Q_OBJECT
public:
    explicit TFrm_PageSet(QWidget* parent = nullptr);

    QGroupBox* Grp_General;
    QLabel* Lab_Titre;
    QPlainTextEdit* Memo_Titre;
    QCheckBox* Chk_Date;
    QCheckBox* Chk_Time;
    QCheckBox* Chk_Color;
    QCheckBox* Chk_Figures;
    QGroupBox* Grp_2DScales;
    QLabel* Lab_dB;
    QComboBox* Cmb_dBDiv;
    QLabel* Lab_Degree;
    QComboBox* Cmb_DegDiv;
    QPushButton* Btn_OK;
    QPushButton* Btn_Cancel;
    QPushButton* Btn_Print;

    // The title shown until the page setup is first confirmed.
    QString DefaultTitle;
    // The print command that Btn_Print runs.
    std::function<void()> PrintCommand;

    // Takes the fields into PageSettings and closes. A scale box that holds
    // no whole number above 0 is refused with the conversion error (the dB
    // box first) and the dialog stays open with PageSettings untouched, so a
    // Cancel then leaves everything as it was.
    void Btn_OKClick();
    // Closes the dialog; nothing changes.
    void Btn_CancelClick();
    void Btn_PrintClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Captions and fields from PageSettings, on every show the program asks for.
    void FormShow();
    // Keeps the title within its 40 characters as it is typed or pasted.
    void LimitTitle();
};

// The whole number above 0 a scale box holds; false when it holds anything else.
bool ParseScaleStep(const QString& text, int& step);

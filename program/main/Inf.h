#pragma once

#include "antenna/Antenna.h"
#include "antenna/OneBasedArray.h"

#include <QDialog>
#include <QString>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabBar;
class TFrm_Main;

// Summary Info: shows and edits the four descriptive texts of the six folders
// and shows the date and attenuation of every plane. Edits go to working
// copies that only OK writes back into the antennas.
class TFrm_Inf : public QDialog {
    Q_OBJECT
public:
    explicit TFrm_Inf(TFrm_Main& main);

    // 1 after a store (a type must be entered, no Cancel), 0 from the command.
    int Mode = 0;
    // 0 none, 1 OK, 2 Cancel.
    int Result = 0;
    // False while the dialog fills its controls, so that those changes are
    // not taken for edits.
    bool Armed = false;

    QTabBar* TabAnt;
    QLabel *Lab_Type, *Lab_Desc, *Lab_Author, *Lab_Comments;
    QComboBox* Cmb_Type;
    QPlainTextEdit *Memo_Desc, *Memo_Comments;
    QLineEdit* Txt_Author;
    QGroupBox *Grp_Date, *Grp_Attenu;
    OneBasedArray<QLabel*, PlaneCount> Pan_Date, Pan_Att, Lab_DateRow, Lab_AttRow, Lab_dB;
    QPushButton *Btn_Ok, *Btn_Cancel;

    void Btn_OkClick();
    void Btn_CancelClick();
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Captions and fields from the current state, on every opening.
    void FormShow();

    // Working copy of one slot's texts and flags.
    struct TSlotCopy {
        QString AntennaType, Description, Author, Comments;
        bool Modified = false;
        OneBasedArray<QString, PlaneCount> DateTime, Attenuation;
    };

    int TabSlot() const;
    void FillControls();
    void FillTypeList();
    void RecomputeDescription();
    void TextEdited(QString TSlotCopy::*field, const QString& text);

    TFrm_Main& main_;
    OneBasedArray<TSlotCopy, SlotCount> copies_;
};

// Shows the Summary Info dialog modally in the given mode; returns its Result.
int RunInfDialog(TFrm_Main& main, int mode);

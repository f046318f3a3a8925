#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TAveragingGroup;
class TFrm_Browse;
class TSettingsHost;

// Preferences: language, default folder of antenna files, pop-up help, 3D
// resolution and drawing mode, zero position of the 2D graph, revolutions
// averaged by a run and the band shaded behind an averaged plane. OK applies the
// choices to the running program; "Save as Default" writes them to the
// profile file without applying them.
class TFrm_Prefer : public QDialog {
    Q_OBJECT
public:
    TFrm_Prefer(TSettingsHost& main, QWidget* parent);

    QGroupBox* GroupBox1;
    QLabel* Lab_Language;
    QComboBox* Cmb_Langue;
    QGroupBox* Grp_2DDisplay;
    QLabel* Lab_Zero;
    QComboBox* Cmb_Zero;
    QGroupBox* Grp_3DDisplay;
    QLabel* Lab_3DRes;
    QComboBox* Cmb_3DRes;
    QRadioButton* Opt_3DSurf;
    QRadioButton* Opt_3DLine;
    QCheckBox* Chk_Popup;
    QGroupBox* Grp_DefDir;
    QLineEdit* Txt_AntFile;
    QPushButton* Btn_Browse;
    TAveragingGroup* Grp_Averaging;
    QPushButton *Btn_Reset, *Btn_Save, *Btn_Ok, *Btn_Cancel;
    // The folder dialog of Btn_Browse, made once with this dialog.
    TFrm_Browse* Frm_Browse;

    void FormShow();
    void Cmb_LangueChange();
    void Btn_OkClick();
    void Btn_SaveClick();
    void Btn_ResetClick();
    void Btn_CancelClick();
    void Btn_BrowseClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    // The dialog's own texts in the language of offset.
    void ShowTexts(int offset);
    // False, after telling the user and selecting the edit's text, when the
    // edit names a folder that does not exist.
    bool FolderExistsOrEmpty();

    TSettingsHost& main_;
};

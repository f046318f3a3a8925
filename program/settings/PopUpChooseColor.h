#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class TSettingsHost;
class THueComboColor;

// "Change Color...": the colour of the selected plane of the selected folder.
// A choice takes effect at once; the window is closed with its title-bar
// button.
class TFrm_PopUpChooseColor : public QDialog {
    Q_OBJECT
public:
    TFrm_PopUpChooseColor(TSettingsHost& main, QWidget* parent);

    QGroupBox* grpChooseColor;
    QLabel* Lab_Color;
    THueComboColor* cmbColor;

    void FormShow();
    void cmbColorChange();

    // The slot and plane the window works on; plane 0 when the selected folder
    // has no selected plane, and then the list is disabled.
    int Slot = 0;
    int Plane = 0;

protected:
    void showEvent(QShowEvent* event) override;

private:
    TSettingsHost& main_;
};

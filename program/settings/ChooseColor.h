#pragma once

#include "antenna/OneBasedArray.h"
#include "antenna/PlaneColors.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;
class TSettingsHost;
class THueComboColor;

// "Colors...": one colour list per plane of the six folders. A choice takes
// effect at once; the dialog is closed with its title-bar button.
class TFrm_ChooseColor : public QDialog {
    Q_OBJECT
public:
    TFrm_ChooseColor(TSettingsHost& main, QWidget* parent);

    // Folder 1..6 and plane (1..2 for folders 1..4, 1..8 for folders 5 and 6).
    OneBasedArray<QGroupBox*, 6> grpBox_Ant;
    OneBasedArray<OneBasedArray<QLabel*, PlaneCount>, 6> LabAnt;
    OneBasedArray<OneBasedArray<THueComboColor*, PlaneCount>, 6> cmbColorAnt;
    QPushButton* btnDefault;

    void FormShow();
    // The colour chosen in a folder's list becomes its plane's colour.
    void cmbColorAnt1_Plan1Change(int folder, int plane);
    // Every folder back to its default colours.
    void btnDefaultClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    // Folder 1..6, plane and where the list goes in its group box.
    void CreateRow(int folder, int plane, int left, int top);
    void SelectPlaneColors();

    TSettingsHost& main_;
};

// The palette index 1..8 of a colour value; 0 when none of the eight has it.
int PaletteIndexOf(TColor color);

// Folder planes shown in the colour dialogs: 2 for folders 1..4, 8 for 5 and 6.
int FolderPlaneCount(int folder);

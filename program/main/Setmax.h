#pragma once

#include "antenna/Antenna.h"
#include "antenna/OneBasedArray.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class TFrm_Main;

// Turns a plane's pattern by n whole degrees, positive n towards larger
// angles: the level at angle a moves to a + n. MSP and the two half-power
// angles move with it, the half-power angles rounded to whole degrees in doing
// so; MSL stays.
void RotatePlan(TPlan& plan, int n);

// Plane code (slot x 100 + plane) of the first selected plane, searching slots
// 1..7 and planes 1..8 in order; -1 when no plane is selected.
int FirstSelectedPlan(const OneBasedArray<TAntenna*, SlotCount>& antennas);

// Asks for the angle where the selected plane's maximum is to land, and turns
// the plane there on OK.
class TFrm_SetMax : public QDialog {
    Q_OBJECT
public:
    explicit TFrm_SetMax(TFrm_Main& main);

    QGroupBox* Grp_Angles;
    QLabel* Lab_From;
    QLabel* Lab_To;
    QLabel* Lab_Max;
    QWidget* Sha_Degree;
    QLabel* Lab_Arrow;
    QLineEdit* Txt_Specific;
    QPushButton* Btn_Ok;
    QPushButton* Btn_Cancel;

    void Btn_OkClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Captions and fields from the current state, on every opening.
    void FormShow();

    TFrm_Main& main_;
};

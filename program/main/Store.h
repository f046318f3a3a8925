#pragma once

#include "antenna/DateTimeText.h"
#include "antenna/OneBasedArray.h"

#include <QDialog>

class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;
class TFrm_Main;

// Store: copies the last acquisition into one of the twenty-four places of the
// six folders (E or H plane of folders 1..4, pattern 1..8 of folders 5 and 6).
class TFrm_Store : public QDialog {
    Q_OBJECT
public:
    explicit TFrm_Store(TFrm_Main& main);

    QLabel* Lab_Store;
    OneBasedArray<QLabel*, 6> Lab_Ant;
    // Radio button of each place, by slot 2..7 and plane.
    QRadioButton* Place(int slot, int plane) const;
    QPushButton* Btn_Ok;
    QPushButton* Btn_Cancel;
    // 1 after OK, 0 after Cancel.
    bool Stored = false;

    void Btn_OkClick();
    void Btn_CancelClick();
    // Escape and the close box leave the dialog as Cancel does.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Captions, folder names and the first empty place, on every opening.
    void FormShow();
    void StoreInto(int slot, int plane);

    TFrm_Main& main_;
    QButtonGroup* places_;
    OneBasedArray<OneBasedArray<QRadioButton*, 8>, 7> placeButtons_{};
};

// Shows the Store dialog modally; true when it was left with OK.
bool RunStoreDialog(TFrm_Main& main);

// The acquisition's date and time as a plane keeps it: the locale's short date
// and long time without the time zone, the time left out at midnight exactly;
// plain spaces and ASCII digits only.
QString StoreDateTime(const QDateTime& when);

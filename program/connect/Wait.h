#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// "Please Wait" while the connection attempts run; Cancel only marks the wish,
// the next attempt acts on it.
class TFrm_Wait : public QDialog {
    Q_OBJECT
public:
    explicit TFrm_Wait(QWidget* parent = nullptr);

    QLabel* Lab_Connect;
    QPushButton* Btn_Cancel;
    bool Cancelled = false;

    void Btn_CancelClick();

    // Captions and fields from the current state, on every show the program asks for.
    void FormShow();

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;
};

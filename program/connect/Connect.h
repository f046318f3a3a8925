#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTimer;
class TConnectionHost;
class TFrm_Wait;

// Lets the module's device go once the program is disconnected: a fresh port
// object of the same kind takes the library's place, and the one it replaces
// closes the device it held. The next connection opens it again.
void ReleaseModuleLink();

// "Connect to the Data Acquisition Interface ?" On Yes it opens the link and
// makes one connection attempt per timer tick while the Wait dialog shows.
class TFrm_Connect : public QDialog {
    Q_OBJECT
public:
    TFrm_Connect(TConnectionHost& host, TFrm_Wait& wait, QWidget* parent = nullptr);

    QLabel* Lab_Connect;
    QPushButton* Btn_Yes;
    QPushButton* Btn_No;
    QTimer* Timer_Connect;
    // Attempts made so far: the timer's tag.
    int Tag = 0;

    // Ticks of the connection timer, every 2500 ms while it runs (tests
    // shorten it).
    int AttemptInterval = 2500;
    static constexpr int MaxAttempts = 20;

    void Btn_YesClick();
    void Btn_NoClick();
    void Timer_ConnectTimer();

    // Captions and fields from the current state, on every show the program asks for.
    void FormShow();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // One pass of the connection sequence; true when every step answered.
    bool Attempt();
    void CloseWait();

    TConnectionHost& host_;
    TFrm_Wait& wait_;
};

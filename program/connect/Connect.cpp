#include "Connect.h"

#include "connect/ConnectionHost.h"
#include "connect/LinkCall.h"
#include "connect/Wait.h"
#include "platform/MessageBox.h"
#include "platform/NamedControl.h"
#include "platform/ProgramFolder.h"
#include "platform/ShowEvents.h"
#include "platform/Textes.h"
#include "settings/Config.h"

#include "Daq.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

bool Connected = false;

namespace {

constexpr int UsbPortType = 3;

// The library's link type for the port of the profile: 1 for the USB bridge,
// 0 for a parallel port.
int LinkOfPort() {
    return PortType == UsbPortType ? 1 : 0;
}

// Makes the program's folder current for the module's files and restores the
// previous folder when it goes out of scope.
class ProgramFolderCurrent {
public:
    ProgramFolderCurrent() : previous_(QDir::currentPath()) { QDir::setCurrent(ProgramFolder()); }
    ~ProgramFolderCurrent() { QDir::setCurrent(previous_); }

private:
    QString previous_;
};

} // namespace

TFrm_Connect::TFrm_Connect(TConnectionHost& host, TFrm_Wait& wait, QWidget* parent)
    : QDialog(parent), host_(host), wait_(wait) {
    setObjectName(QStringLiteral("Frm_Connect"));
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    Lab_Connect = NamedControl<QLabel>(this, QStringLiteral("Lab_Connect"));
    Btn_Yes = NamedControl<QPushButton>(this, QStringLiteral("Btn_Yes"));
    Btn_Yes->setDefault(true);
    Btn_No = NamedControl<QPushButton>(this, QStringLiteral("Btn_No"));
    Timer_Connect = NamedControl<QTimer>(this, QStringLiteral("Timer_Connect"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Btn_Yes);
    buttons->addWidget(Btn_No);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Lab_Connect);
    layout->addLayout(buttons);

    connect(Btn_Yes, &QPushButton::clicked, this, &TFrm_Connect::Btn_YesClick);
    connect(Btn_No, &QPushButton::clicked, this, &TFrm_Connect::Btn_NoClick);
    connect(Timer_Connect, &QTimer::timeout, this, &TFrm_Connect::Timer_ConnectTimer);
}

void TFrm_Connect::showEvent(QShowEvent* event) {
    if (IsRealShow(event))
        FormShow();
    QDialog::showEvent(event);
}

void TFrm_Connect::FormShow() {
    setWindowTitle(Text(185));
    Lab_Connect->setText(Text(186));
    Btn_Yes->setText(Text(187));
    Btn_No->setText(Text(188));
    Btn_Yes->setFocus();
}

void ReleaseModuleLink() {
    const int link = LinkOfPort();
    LinkCall([link] { return SetPortType(link); });
}

void TFrm_Connect::Btn_YesClick() {
    const int link = LinkOfPort();
    LinkCall([link] { return SetPortType(link); });
    if (isVisible())
        accept();
    if (LinkCall(OpenDriver) == 1) {
        Timer_Connect->start(AttemptInterval);
        return;
    }
    MessageBox(Text(264), Text(250), MB_OK | MB_ICONWARNING);
}

void TFrm_Connect::Btn_NoClick() {
    reject();
}

bool TFrm_Connect::Attempt() {
    const int type = PortType;
    const int data = PortAddress;
    const auto synchronize = [=] { return portinit(type, data + 1, data); };
    return LinkCall(synchronize) != 0 && ModuleCall(transfertprog, "reset.com") != 0 &&
           ModuleCall(transfertprog, "interfa.exe") != 0 &&
           ModuleCall(startprog, "interfa.exe") != 0 && LinkCall(synchronize) != 0;
}

void TFrm_Connect::CloseWait() {
    wait_.accept();
    host_.SetBusyPointer(false);
}

void TFrm_Connect::Timer_ConnectTimer() {
    if (!wait_.isVisible()) {
        // The Wait dialog's modal loop runs from the event queue rather than
        // inside this tick, since a timer is not delivered again while its own
        // handler runs: the later ticks then arrive while the dialog shows.
        host_.SetBusyPointer(true);
        QMetaObject::invokeMethod(
            &wait_, [this] { wait_.exec(); }, Qt::QueuedConnection);
        return;
    }
    const ProgramFolderCurrent folder;
    LinkCall(Speed_PC);
    if (wait_.Cancelled) {
        Tag = 0;
        Timer_Connect->stop();
        host_.SetDisconnected();
        CloseWait();
    } else if (Tag >= MaxAttempts) {
        Tag = 0;
        Timer_Connect->stop();
        host_.SetDisconnected();
        const int answer = MessageBox(Text(262), Text(250), MB_RETRYCANCEL | MB_ICONWARNING);
        if (answer == IDRETRY) {
            Tag = 0;
            Connected = false;
            Timer_Connect->start(AttemptInterval);
        } else {
            CloseWait();
        }
    } else {
        ++Tag;
        if (Attempt()) {
            Connected = true;
            CloseWait();
        }
    }
    if (Connected) {
        Timer_Connect->stop();
        Tag = 0;
        host_.SetConnected();
        // The window's first commands may have found the module lost: it is
        // then disconnected and has already told the user, so the attenuation
        // waits for the next connection.
        if (Connected && ModuleCall(SetAttenuation, host_.ShownAttenuation()) == 0)
            host_.CommunicationFailure();
    }
}

/*
 * Modal dialog that chooses the port, LPT1, LPT2 or USB, and, in its expanded view, the
 * hexadecimal address of an LPT port. Each real show reloads the texts in the current language,
 * collapses the dialog and shows the current PortType and PortAddress. Picking a port in the list
 * resets the address to that port's default. OK writes the port name and then the address to the
 * GENERAL section, calling SetPort between the two writes. Cancel rejects without changing
 * anything.
 */
#include "Commport.h"

#include "platform/NamedControl.h"
#include "platform/ShowEvents.h"
#include "platform/Textes.h"
#include "settings/Config.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int Lpt1 = 1;
constexpr int Lpt2 = 2;
constexpr int Usb = 3;
// Default addresses used when the typed address cannot be read.
constexpr int Lpt1Address = 0x378;
constexpr int Lpt2Address = 0x278;

// Any type other than Lpt1 or Lpt2 is named USB.
const char* PortName(int type) {
    return type == Lpt1 ? "LPT1" : type == Lpt2 ? "LPT2" : "USB";
}

} // namespace

QString PortAddressText(int address) {
    // Three hex digits at least, zero-padded and in upper case: 0x378 gives "378" and 0x78 gives
    // "078"; a value above 0xFFF gives more digits.
    return QStringLiteral("%1").arg(address, 3, 16, QLatin1Char('0')).toUpper();
}

int ParsePortAddress(const QString& text, int portType) {
    bool ok = false;
    const int address = text.trimmed().toInt(&ok, 16);
    // toInt accepts a leading minus, so it is refused explicitly. Empty or non-hex text falls back
    // as well: "xyz" with Lpt2 gives 0x278, and any type other than Lpt2 gives 0x378.
    if (ok && !text.trimmed().startsWith(QLatin1Char('-')))
        return address;
    return portType == Lpt2 ? Lpt2Address : Lpt1Address;
}

TFrm_CommPort::TFrm_CommPort(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Frm_CommPort"));
    setModal(true);
    Grp_Port = NamedControl<QGroupBox>(this, QStringLiteral("Grp_Port"));
    Cmb_Port = NamedControl<QComboBox>(Grp_Port, QStringLiteral("Cmb_Port"));
    Lab_PortAddress = NamedControl<QLabel>(Grp_Port, QStringLiteral("Lab_PortAddress"));
    Txt_PortAddress = NamedControl<QLineEdit>(Grp_Port, QStringLiteral("Txt_PortAddress"));
    Txt_PortAddress->setMaxLength(3);
    Btn_Ok = NamedControl<QPushButton>(this, QStringLiteral("Btn_Ok"));
    Btn_Ok->setDefault(true);
    Btn_Cancel = NamedControl<QPushButton>(this, QStringLiteral("Btn_Cancel"));
    Btn_Advanced = NamedControl<QPushButton>(this, QStringLiteral("Btn_Advanced"));

    // Item order matters: combo index 0, 1 and 2 stand for Lpt1, Lpt2 and Usb throughout the
    // dialog.
    Cmb_Port->addItems({Text(145), Text(146), Text(411)});

    Grp_Port->setGeometry(8, 8, 180, 90);
    Cmb_Port->setGeometry(12, 24, 156, 24);
    // The caption takes what the three-digit address leaves: it is the
    // longest in the other languages.
    Lab_PortAddress->setGeometry(12, 60, 104, 20);
    Txt_PortAddress->setGeometry(120, 58, 48, 24);
    Btn_Ok->setGeometry(196, 12, 96, 26);
    Btn_Cancel->setGeometry(196, 42, 96, 26);
    Btn_Advanced->setGeometry(196, 72, 96, 26);
    setFixedWidth(300);

    // activated fires only on the user's choice, so setting the index in FormShow does not
    // overwrite the stored address with a default.
    connect(Cmb_Port, &QComboBox::activated, this, &TFrm_CommPort::Cmb_PortChange);
    connect(Btn_Advanced, &QPushButton::clicked, this, &TFrm_CommPort::Btn_AdvancedClick);
    connect(Btn_Ok, &QPushButton::clicked, this, &TFrm_CommPort::Btn_OkClick);
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TFrm_CommPort::showEvent(QShowEvent* event) {
    // The texts and values are reloaded only when IsRealShow accepts the event.
    if (IsRealShow(event))
        FormShow();
    QDialog::showEvent(event);
}

void TFrm_CommPort::FormShow() {
    setWindowTitle(Text(147));
    Grp_Port->setTitle(Text(147));
    const int items[3] = {145, 146, 411};
    for (int i = 0; i < 3; ++i)
        Cmb_Port->setItemText(i, Text(items[i]));
    Lab_PortAddress->setText(Text(402));
    Btn_Ok->setText(Text(148));
    Btn_Cancel->setText(Text(149));
    SetExpanded(false);
    // A PortType other than 1 or 2 selects USB.
    Cmb_Port->setCurrentIndex(PortType == Lpt1 ? 0 : PortType == Lpt2 ? 1 : 2);
    Txt_PortAddress->setEnabled(PortType == Lpt1 || PortType == Lpt2);
    // The stored address is shown even for USB, where the field is disabled.
    Txt_PortAddress->setText(PortAddressText(PortAddress));
    Btn_Ok->setFocus();
}

void TFrm_CommPort::SetExpanded(bool expanded) {
    expanded_ = expanded;
    setFixedHeight(expanded ? ExpandedHeight : CollapsedHeight);
    Btn_Advanced->setText(Text(expanded ? 401 : 400));
    Lab_PortAddress->setVisible(expanded);
    Txt_PortAddress->setVisible(expanded);
}

void TFrm_CommPort::Btn_AdvancedClick() {
    SetExpanded(!expanded_);
}

void TFrm_CommPort::Cmb_PortChange() {
    switch (Cmb_Port->currentIndex()) {
    case 0:
        Txt_PortAddress->setEnabled(true);
        // Choosing a port discards any typed address in favour of that port's default.
        Txt_PortAddress->setText(QStringLiteral("378"));
        break;
    case 1:
        Txt_PortAddress->setEnabled(true);
        Txt_PortAddress->setText(QStringLiteral("278"));
        break;
    default:
        Txt_PortAddress->setEnabled(false);
        Txt_PortAddress->clear();
        break;
    }
}

void TFrm_CommPort::Btn_OkClick() {
    const int type = Cmb_Port->currentIndex() == 0   ? Lpt1
                     : Cmb_Port->currentIndex() == 1 ? Lpt2
                                                     : Usb;
    // When writing the port name fails, the dialog stays open and SetPort is not called.
    if (!WriteIniString(QStringLiteral("GENERAL"), QStringLiteral("Port"),
                        QString::fromLatin1(PortName(type))))
        return;
    // USB keeps address 0, which is stored as "000".
    const int address = type == Usb ? 0 : ParsePortAddress(Txt_PortAddress->text(), type);
    SetPort(type, address);
    // SetPort has already applied the choice, so a failed write here leaves the setting applied
    // but not saved, with the dialog still open.
    if (!WriteIniString(QStringLiteral("GENERAL"), QStringLiteral("Port Address"),
                        PortAddressText(address)))
        return;
    accept();
}

/*
 * Maps the MessageBoxFlags values onto a QMessageBox: the flag bits pick icon and buttons, and the
 * pressed standard button is mapped back to a MessageBoxResult; an installed test hook answers
 * instead.
 */
#include "MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

MessageBoxHook& StoredMessageBoxHook() {
    static MessageBoxHook hook;
    return hook;
}

QMessageBox::Icon IconOf(unsigned flags) {
    // The high nibble holds the icon; an unknown value shows no icon.
    switch (flags & 0xF0) {
    case MB_ICONERROR:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONWARNING:
        return QMessageBox::Warning;
    case MB_ICONINFORMATION:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

struct ButtonSet {
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton escape;
};

ButtonSet ButtonsOf(unsigned flags) {
    // The low nibble holds the button set; MB_OK and any unknown value give a lone OK that Escape
    // also presses.
    switch (flags & 0x0F) {
    case MB_OKCANCEL:
        return {QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel};
    case MB_YESNOCANCEL:
        return {QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel};
    case MB_YESNO:
        return {QMessageBox::Yes | QMessageBox::No, QMessageBox::No};
    case MB_RETRYCANCEL:
        return {QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Cancel};
    default:
        return {QMessageBox::Ok, QMessageBox::Ok};
    }
}

// Any other value, Cancel itself included, counts as IDCANCEL.
int ResultOf(int button) {
    switch (button) {
    case QMessageBox::Ok:
        return IDOK;
    case QMessageBox::Yes:
        return IDYES;
    case QMessageBox::No:
        return IDNO;
    case QMessageBox::Retry:
        return IDRETRY;
    default:
        return IDCANCEL;
    }
}

} // namespace

int MessageBox(const QString& text, const QString& caption, unsigned flags) {
    if (StoredMessageBoxHook())
        return StoredMessageBoxHook()(text, caption, flags);
    const ButtonSet set = ButtonsOf(flags);
    QMessageBox box(IconOf(flags), caption, text, set.buttons, QApplication::activeWindow());
    box.setObjectName(QStringLiteral("MessageBox"));
    // Escape and the close box give this button: Cancel where offered, No for Yes/No, OK when it
    // is the only button.
    box.setEscapeButton(set.escape);
    return ResultOf(box.exec());
}

void SetMessageBoxHook(MessageBoxHook hook) {
    StoredMessageBoxHook() = std::move(hook);
}

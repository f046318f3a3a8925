/*
 * A modal wait dialog with no close button: Cancel and Escape only set Cancelled and leave it
 * open. The connection timer reads Cancelled on its next tick and closes the dialog itself with
 * accept(). Each real show clears the flag, so one cancel covers one connection run.
 */
#include "Wait.h"

#include "platform/NamedControl.h"
#include "platform/ShowEvents.h"
#include "platform/Textes.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFrm_Wait::TFrm_Wait(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Frm_Wait"));
    // A dialog border without system menu: no close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    Lab_Connect = NamedControl<QLabel>(this, QStringLiteral("Lab_Connect"));
    Btn_Cancel = NamedControl<QPushButton>(this, QStringLiteral("Btn_Cancel"));
    Btn_Cancel->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Lab_Connect);
    layout->addWidget(Btn_Cancel, 0, Qt::AlignHCenter);
    connect(Btn_Cancel, &QPushButton::clicked, this, &TFrm_Wait::Btn_CancelClick);
}

void TFrm_Wait::showEvent(QShowEvent* event) {
    if (IsRealShow(event))
        FormShow();
    QDialog::showEvent(event);
}

void TFrm_Wait::FormShow() {
    setWindowTitle(Text(380));
    Lab_Connect->setText(Text(381));
    Btn_Cancel->setText(Text(149));
    // Cleared here so that a cancel from an earlier run does not end the next run on its first
    // tick.
    Cancelled = false;
}

void TFrm_Wait::Btn_CancelClick() {
    Cancelled = true;
}

// Escape is the cancel button too: it marks the wish and the dialog stays.
void TFrm_Wait::reject() {
    Btn_CancelClick();
}

/*
 * Shows a stay-on-top Printing window. Its Cancel button, Escape and close button all set the
 * shared document's Aborted flag and the graph's Cancel3D flag while a document is open, then hide
 * the window.
 */
#include "Cancprn.h"

#include "PrintDocument.h"
#include "graph/Tkwgant.h"
#include "platform/NamedControl.h"
#include "platform/ScreenFacts.h"
#include "platform/ShowEvents.h"
#include "platform/Textes.h"

#include <QLabel>
#include <QPushButton>

TFrm_CancelPrn::TFrm_CancelPrn(TPrintDocument& document, TGraphAnt& graph)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                           Qt::WindowStaysOnTopHint),
      document_(document), graph_(graph) {
    setObjectName(QStringLiteral("Frm_CancelPrn"));
    setFixedSize(250, 71);
    Lab_Printing = NamedControl<QLabel>(this, QStringLiteral("Lab_Printing"), 8, 8, 234, 17);
    Lab_Printing->setAlignment(Qt::AlignCenter);
    Btn_Cancel = NamedControl<QPushButton>(this, QStringLiteral("Btn_Cancel"), 87, 36, 75, 25);
    Btn_Cancel->setDefault(true);
    connect(Btn_Cancel, &QPushButton::clicked, this, &TFrm_CancelPrn::Btn_CancelClick);
}

void TFrm_CancelPrn::showEvent(QShowEvent* event) {
    if (IsRealShow(event))
        FormShow();
    QDialog::showEvent(event);
}

// Captions come from the current language on every show the program asks for, so a language change
// appears at the next show.
void TFrm_CancelPrn::FormShow() {
    setWindowTitle(Text(202));
    Lab_Printing->setText(Text(390));
    Btn_Cancel->setText(Text(149));
    CentreOnScreen(*this);
}

void TFrm_CancelPrn::Btn_CancelClick() {
    if (document_.Open) {
        document_.Aborted = true;
        graph_.Cancel3D = true;
    }
    hide();
}

// Routing Escape and the close button here means any way out of the window aborts an open
// document.
void TFrm_CancelPrn::reject() {
    Btn_CancelClick();
}

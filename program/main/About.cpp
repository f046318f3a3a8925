/*
 * Builds the fixed-size modal About dialog from absolutely placed child controls, and fills its
 * texts from the program's numbered texts only when it is shown. The texts are therefore set again
 * on every showing. The main window creates the dialog on the first menu click, keeps it, and runs
 * it modally each time after that.
 */
#include "About.h"

#include "Main.h"
#include "main/StateImages.h"
#include "platform/NamedControl.h"
#include "platform/ScreenFacts.h"
#include "platform/Textes.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

TFrm_About::TFrm_About(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Frm_About"));
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // The size is fixed because every child below is placed at absolute pixel coordinates.
    setFixedSize(249, 195);

    // A raised outer bevel round a lowered inner one.
    Pan_About = NamedControl<QFrame>(this, QStringLiteral("Pan_About"), 8, 8, 233, 145);
    Pan_About->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Pan_AboutInner =
        NamedControl<QFrame>(Pan_About, QStringLiteral("Pan_AboutInner"), 3, 3, 227, 139);
    Pan_AboutInner->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Ima_Icon = NamedControl<QLabel>(Pan_AboutInner, QStringLiteral("Ima_Icon"), 8, 8, 32, 32);
    Lab_Name = NamedControl<QLabel>(Pan_AboutInner, QStringLiteral("Lab_Name"), 52, 8, 168, 16);
    QFont bold = Lab_Name->font();
    bold.setBold(true);
    Lab_Name->setFont(bold);
    Lab_Version =
        NamedControl<QLabel>(Pan_AboutInner, QStringLiteral("Lab_Version"), 52, 28, 168, 16);
    Lab_Copyright =
        NamedControl<QLabel>(Pan_AboutInner, QStringLiteral("Lab_Copyright"), 8, 52, 212, 30);
    Lab_Copyright->setWordWrap(true);
    Lab_HTTP = NamedControl<QLabel>(Pan_AboutInner, QStringLiteral("Lab_HTTP"), 8, 84, 212, 16);
    Lab_Comments =
        NamedControl<QLabel>(Pan_AboutInner, QStringLiteral("Lab_Comments"), 8, 104, 212, 30);
    Lab_Comments->setWordWrap(true);
    Btn_Ok = NamedControl<QPushButton>(this, QStringLiteral("Btn_Ok"), 87, 162, 75, 25);
    Btn_Ok->setDefault(true);
    // The logo is made at the icon label's own size, with the palette's button colour passed in.
    Ima_Icon->setPixmap(LogoImage(Ima_Icon->size(), palette().button().color()));

    connect(Btn_Ok, &QPushButton::clicked, this, &QDialog::accept);
}

void TFrm_About::showEvent(QShowEvent* event) {
    setWindowTitle(Text(124));
    Btn_Ok->setText(Text(148));
    Lab_Name->setText(Text(125));
    Lab_Version->setText(Text(126));
    Lab_Copyright->setText(Text(127));
    Lab_HTTP->setText(Text(128));
    // The comments label is always emptied, so it shows nothing.
    Lab_Comments->clear();
    // The dialog is centred on the screen on each showing, before the base class shows it.
    CentreOnScreen(*this);
    QDialog::showEvent(event);
}

void TFrm_Main::Mnu_AboutClick() {
    // The dialog is parented to the main window and reused by later clicks; exec blocks until OK
    // or the close button.
    if (!Frm_About)
        Frm_About = new TFrm_About(this);
    Frm_About->exec();
}

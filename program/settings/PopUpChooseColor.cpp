/*
 * Builds a small tool window whose one colour list recolours the first selected plane of the
 * current folder. On each real show FormShow takes the slot from the host, finds the plane and
 * fills the caption, label and selection; Slot and Plane keep that choice for cmbColorChange. A
 * choice stores the palette index in the shared colour table, copies the plane's resulting colour
 * to the antenna record and asks the host to redraw.
 */
#include "PopUpChooseColor.h"

#include "ChooseColor.h"
#include "HueComboColor.h"
#include "SettingsHost.h"
#include "antenna/Antenna.h"
#include "platform/NamedControl.h"
#include "platform/ShowEvents.h"
#include "platform/Textes.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>

TFrm_PopUpChooseColor::TFrm_PopUpChooseColor(TSettingsHost& main, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), main_(main) {
    setObjectName(QStringLiteral("Frm_PopUpChooseColor"));
    setFixedSize(153, 50);
    grpChooseColor = NamedControl<QGroupBox>(this, "grpChooseColor", 4, 0, 145, 47);
    Lab_Color = NamedControl<QLabel>(grpChooseColor, "Lab_Color", 8, 20, 80, 16);
    cmbColor = NamedControl<THueComboColor>(grpChooseColor, "cmbColor", 96, 17, 41, 22);
    const TPalette& palette = PlaneColorTable().Palette;
    // One entry per palette colour 1..PlaneCount, with no caption; cmbColorChange maps the choice
    // back to its index by colour, not by list position.
    for (int i = 1; i <= PlaneCount; ++i)
        cmbColor->AddColor(QString(), palette[i]);
    connect(cmbColor, &QComboBox::activated, this, &TFrm_PopUpChooseColor::cmbColorChange);
}

void TFrm_PopUpChooseColor::showEvent(QShowEvent* event) {
    if (IsRealShow(event))
        FormShow();
    QDialog::showEvent(event);
}

void TFrm_PopUpChooseColor::FormShow() {
    Slot = main_.CurrentSlot();
    const TAntenna& antenna = *main_.SlotAntenna(Slot);
    setWindowTitle(Text(410));
    Plane = 0;
    // Plane != 0 ends the loop at the first selected plane: with planes 2 and 5 selected, Plane is
    // 2.
    for (int plane = 1; plane <= PlaneCount && Plane == 0; ++plane) {
        if (antenna.Plans[plane].Selected)
            Plane = plane;
    }
    grpChooseColor->setTitle(QFileInfo(antenna.FileName).fileName());
    cmbColor->setEnabled(Plane != 0);
    if (Plane == 0) {
        Lab_Color->clear();
    } else {
        // Slots 6 and up get a numbered caption, text 331 followed by " 3" for plane 3; lower
        // slots get text 329 for plane 1 and text 330 for any other plane.
        Lab_Color->setText(Slot >= 6 ? Text(331) + QStringLiteral(" %1").arg(Plane)
                                     : Text(Plane == 1 ? 329 : 330));
        cmbColor->SelectColor(PlaneColor(Slot, Plane));
    }
    cmbColor->SetColorWidth(cmbColor->width() - 2);
}

void TFrm_PopUpChooseColor::cmbColorChange() {
    // With no selected plane the list is disabled, but a stray activation still must not write to
    // plane 0 of the table.
    if (Plane == 0)
        return;
    // The table entry is written first; the plane's own colour is then set from PlaneColor for the
    // same slot and plane, so both agree.
    PlaneColorTable().ColorIndex[Slot][Plane] = PaletteIndexOf(cmbColor->GetSelectedColor());
    main_.SlotAntenna(Slot)->Plans[Plane].Color = PlaneColor(Slot, Plane);
    main_.RedrawGraph();
}

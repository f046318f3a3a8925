/*
 * Builds the colour dialog as six group boxes of labelled colour lists, one list per plane, and
 * ties folder n of the dialog to antenna slot n + 1. FormCreate lays out the boxes and fills every
 * list with the palette, ordered by colour value. Each time the window is really shown, FormShow
 * sets the texts and titles and selects each plane's current colour. A colour the user picks is
 * written at once to the colour table and to the slot's plane, and then the graph is redrawn. The
 * default button restores and reassigns the colours of every slot.
 */
#include "ChooseColor.h"

#include "HueComboColor.h"
#include "PlaneColorStore.h"
#include "SettingsHost.h"
#include "antenna/Antenna.h"
#include "platform/NamedControl.h"
#include "platform/ShowEvents.h"
#include "platform/Textes.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

// Only the letters A to Z change, as the folder titles do.
QString AsciiLower(QString text) {
    // Only ASCII capitals move by 32 code points, so "ANT1.DAT" becomes "ant1.dat" while accented
    // capitals stay as they are.
    for (QChar& c : text) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + ('a' - 'A'));
    }
    return text;
}

constexpr int ComboWidth = 41;
constexpr int ComboHeight = 22;

} // namespace

// The first match wins, so a colour that appears twice in the palette gives the lower index.
int PaletteIndexOf(TColor color) {
    const TPalette& palette = PlaneColorTable().Palette;
    for (int i = 1; i <= PlaneCount; ++i) {
        if (palette[i] == color)
            return i;
    }
    return 0;
}

int FolderPlaneCount(int folder) {
    return folder <= 4 ? 2 : PlaneCount;
}

// The size is fixed, and the title bar has a close button but no minimise or maximise button.
TFrm_ChooseColor::TFrm_ChooseColor(TSettingsHost& main, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      main_(main) {
    setObjectName(QStringLiteral("Frm_ChooseColor"));
    setFixedSize(535, 248);
    FormCreate();
}

// For folder 3, plane 2 the names are "LabAnt3_Plan2" and "cmbColorAnt3_Plan2"; the label sits 4
// pixels lower than its list so that the two line up.
void TFrm_ChooseColor::CreateRow(int folder, int plane, int left, int top) {
    const QString row = QStringLiteral("Ant%1_Plan%2").arg(folder).arg(plane);
    LabAnt[folder][plane] =
        NamedControl<QLabel>(grpBox_Ant[folder], "Lab" + row, left, top + 4, 68, 16);
    THueComboColor* combo = NamedControl<THueComboColor>(grpBox_Ant[folder], "cmbColor" + row,
                                                         left + 70, top, ComboWidth, ComboHeight);
    cmbColorAnt[folder][plane] = combo;
    // activated is emitted only on a user's choice, so SelectColor calls in SelectPlaneColors do
    // not write back; the captured folder and plane let one handler serve every list.
    connect(combo, &QComboBox::activated, this,
            [this, folder, plane] { cmbColorAnt1_Plan1Change(folder, plane); });
}

void TFrm_ChooseColor::FormCreate() {
    // Folders 1..4 side by side at the top, folders 5 and 6 below them with
    // their planes in two columns of four.
    for (int folder = 1; folder <= 6; ++folder) {
        const QString name = QStringLiteral("grpBox_Ant%1").arg(folder);
        if (folder <= 4) {
            // Folder 3 goes to left 8 + 2 * 131 = 270.
            grpBox_Ant[folder] =
                NamedControl<QGroupBox>(this, name, 8 + (folder - 1) * 131, 4, 123, 81);
            for (int plane = 1; plane <= 2; ++plane)
                CreateRow(folder, plane, 6, 20 + (plane - 1) * 28);
        } else {
            grpBox_Ant[folder] =
                NamedControl<QGroupBox>(this, name, 8 + (folder - 5) * 267, 89, 259, 127);
            for (int plane = 1; plane <= PlaneCount; ++plane)
                CreateRow(folder, plane, 6 + (plane - 1) / 4 * 128, 18 + (plane - 1) % 4 * 26);
        }
    }
    btnDefault = NamedControl<QPushButton>(this, "btnDefault", 8, 221, 89, 24);
    btnDefault->setAutoDefault(false);
    connect(btnDefault, &QPushButton::clicked, this, &TFrm_ChooseColor::btnDefaultClick);

    // Only the first list is sorted; the others keep the default unsorted mode, so AddColor
    // appends and they copy its order item by item.
    THueComboColor* first = cmbColorAnt[1][1];
    const TPalette& palette = PlaneColorTable().Palette;
    for (int i = 1; i <= PlaneCount; ++i)
        first->AddColor(QString(), palette[i]);
    first->SetSortBy(ccsColor);
    // The items have empty texts, so the swatch takes almost the whole list width.
    first->SetColorWidth(first->width() - 2);
    for (int folder = 1; folder <= 6; ++folder) {
        for (int plane = 1; plane <= FolderPlaneCount(folder); ++plane) {
            THueComboColor* combo = cmbColorAnt[folder][plane];
            if (combo == first)
                continue;
            for (int i = 0; i < first->count(); ++i)
                combo->AddColor(first->itemText(i), first->ItemColor(i));
            combo->SetColorWidth(first->ColorWidth());
        }
    }
}

void TFrm_ChooseColor::showEvent(QShowEvent* event) {
    // FormShow runs only when IsRealShow accepts the event.
    if (IsRealShow(event))
        FormShow();
    QDialog::showEvent(event);
}

void TFrm_ChooseColor::FormShow() {
    setWindowTitle(Text(410));
    btnDefault->setText(Text(129));
    for (int folder = 1; folder <= 6; ++folder) {
        for (int plane = 1; plane <= FolderPlaneCount(folder); ++plane) {
            LabAnt[folder][plane]->setText(folder <= 4
                                               ? Text(plane == 1 ? 329 : 330)
                                               : Text(331) + QStringLiteral(" %1").arg(plane));
        }
        // The title is the lower-cased file name of slot folder + 1, without its folder path.
        grpBox_Ant[folder]->setTitle(
            AsciiLower(QFileInfo(main_.SlotAntenna(folder + 1)->FileName).fileName()));
    }
    SelectPlaneColors();
}

void TFrm_ChooseColor::SelectPlaneColors() {
    for (int folder = 1; folder <= 6; ++folder) {
        for (int plane = 1; plane <= FolderPlaneCount(folder); ++plane)
            cmbColorAnt[folder][plane]->SelectColor(PlaneColor(folder + 1, plane));
    }
}

// Folder n stands for slot n + 1; a colour outside the palette is stored as index 0.
void TFrm_ChooseColor::cmbColorAnt1_Plan1Change(int folder, int plane) {
    const int slot = folder + 1;
    const TColor color = cmbColorAnt[folder][plane]->GetSelectedColor();
    PlaneColorTable().ColorIndex[slot][plane] = PaletteIndexOf(color);
    main_.SlotAntenna(slot)->Plans[plane].Color = color;
    main_.RedrawGraph();
}

void TFrm_ChooseColor::btnDefaultClick() {
    LoadPlaneColors(true);
    SelectPlaneColors();
    // Every slot up to SlotCount gets its colours back, not only the six shown in the dialog.
    for (int slot = 1; slot <= SlotCount; ++slot)
        main_.SlotAntenna(slot)->AssignColors(slot);
    main_.RedrawGraph();
}

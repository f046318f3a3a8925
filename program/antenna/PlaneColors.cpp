#include "PlaneColors.h"

TPlaneColors& PlaneColorTable() {
    static TPlaneColors table = [] {
        TPlaneColors t;
        FillPalette(t.Palette);
        t.ColorIndex[1][1] = AcquisitionColorIndex;
        for (int slot = 2; slot <= SlotCount; ++slot)
            DefaultPlaneColors(t.ColorIndex, slot);
        return t;
    }();
    return table;
}

void FillPalette(TPalette& palette) {
    const TColor colors[PaletteSize] = {clRed,  clBlue,    clYellow, clNavy, clAqua,
                                        clLime, clFuchsia, clPurple, clWhite};
    for (int i = 1; i <= PaletteSize; ++i)
        palette[i] = colors[i - 1];
}

void DefaultPlaneColors(TColorIndex& colorIndex, int slot) {
    if (slot >= 2 && slot <= 5) {
        colorIndex[slot][1] = 2 * (slot - 2) + 1;
        colorIndex[slot][2] = 2 * (slot - 2) + 2;
    } else if (slot == 6 || slot == 7) {
        for (int plane = 1; plane <= PlaneCount; ++plane)
            colorIndex[slot][plane] = plane;
    }
}

TColor PlaneColor(int slot, int plane) {
    if (slot < 1 || slot > SlotCount || plane < 1 || plane > PlaneCount)
        return clBlack;
    const TPlaneColors& table = PlaneColorTable();
    const int index = table.ColorIndex[slot][plane];
    if (index < 1 || index > PaletteSize)
        return clBlack;
    return table.Palette[index];
}

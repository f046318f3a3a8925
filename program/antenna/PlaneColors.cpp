/*
 * Builds the program's single colour table on first use and answers colour lookups from it. The
 * palette gets its nine colours, slot 1's plane 1 gets the acquisition entry, and slots 2 to 7 get
 * their default indices. PlaneColor checks the slot, plane and index against their ranges before
 * reading the palette.
 */
#include "PlaneColors.h"

TPlaneColors& PlaneColorTable() {
    // The lambda runs once, on the first call; later calls return the same table, so changes made
    // by the colour dialogs persist.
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
    // The source list is zero-based and the palette one-based, hence colors[i - 1] below.
    const TColor colors[PaletteSize] = {clRed,  clBlue,    clYellow, clNavy, clAqua,
                                        clLime, clFuchsia, clPurple, clWhite};
    for (int i = 1; i <= PaletteSize; ++i)
        palette[i] = colors[i - 1];
}

void DefaultPlaneColors(TColorIndex& colorIndex, int slot) {
    // Folder 2's H plane takes purple and folder 4's navy: navy beside
    // folder 1's blue could not be told apart on the graph's background.
    constexpr int folderPairs[4][2] = {{1, 2}, {3, 8}, {5, 6}, {7, 4}};
    // Slot 2..5 selects row 0..3 of folderPairs: slot 3 reads {3, 8}, giving plane 1 yellow and
    // plane 2 purple.
    if (slot >= 2 && slot <= 5) {
        colorIndex[slot][1] = folderPairs[slot - 2][0];
        colorIndex[slot][2] = folderPairs[slot - 2][1];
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
    // An index outside 1..9 reads black rather than reading outside the palette.
    if (index < 1 || index > PaletteSize)
        return clBlack;
    return table.Palette[index];
}

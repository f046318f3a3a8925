#pragma once

#include "OneBasedArray.h"

#include <cstdint>

// Colour value with red in the low byte, then green, then blue.
using TColor = std::uint32_t;

constexpr TColor clRed = 0x0000FF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clNavy = 0x800000;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clPurple = 0x800080;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clBlack = 0x000000;

constexpr int SlotCount = 7;
constexpr int PlaneCount = 8;
constexpr int PaletteSize = 9;
// Palette entry of the acquisition trace (white).
constexpr int AcquisitionColorIndex = 9;

using TPalette = OneBasedArray<TColor, PaletteSize>;
using TColorIndexRow = OneBasedArray<int, PlaneCount>;
using TColorIndex = OneBasedArray<TColorIndexRow, SlotCount>;

// The plane colours of the program: nine palette colours and, for every slot
// and plane, an index 1..9 into the palette. The main window's Palette and
// ColorIndex are this table.
struct TPlaneColors {
    TPalette Palette;
    TColorIndex ColorIndex;
};

// The program's one colour table, read by PlaneColor and by the colour dialogs.
TPlaneColors& PlaneColorTable();

// Fills the palette with red, blue, yellow, navy, aqua, lime, fuchsia, purple, white.
void FillPalette(TPalette& palette);

// Default colour indices of a folder slot (2..7): folders 1..4 take the pairs
// 1-2, 3-8, 5-6, 7-4 for planes 1 and 2 (red-blue, yellow-purple, aqua-lime,
// fuchsia-navy) and leave planes 3..8 as they are;
// folders 5 and 6 give plane n index n. Other slots are left alone.
void DefaultPlaneColors(TColorIndex& colorIndex, int slot);

// Palette[ColorIndex[slot][plane]] of the program's table; black for a slot,
// plane or index out of range.
TColor PlaneColor(int slot, int plane);

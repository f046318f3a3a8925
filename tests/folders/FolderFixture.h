#pragma once

#include "../main/MainWindowFixture.h"

#include "graph/GraphColors.h"
#include "graph/Tkwgant.h"
#include "graph/Tkwlabel.h"

#include <algorithm>

// The main window with helpers that put patterns into its slots.
class FolderFixture : public MainWindowFixture {
protected:
    // A plane holding a circle at one level, its MSL at that level.
    TPlan& Fill(int slot, int plane, float level, bool visible = true) {
        TPlan& p = Window().Slots[slot]->Plans[plane];
        p.Empty = false;
        std::fill(std::begin(p.Data), std::end(p.Data), level);
        p.MSL = level;
        p.Visible = visible;
        return p;
    }

    QString Cell(int panel, int row, int column) {
        return Window().Lab_Ant_Data[panel][row][column]->text();
    }

    QColor Pixel(int x, int y) { return Window().GraphAnt1->Bitmap.pixelColor(x, y); }

    // Pixels of a colour in the graph's centre column from the top of a circle
    // of the given radius, a few pixels either side.
    int ThicknessAtTop(int radius, const QColor& colour) {
        int n = 0;
        for (int y = 190 - radius - 5; y <= 190 - radius + 5; ++y)
            n += Pixel(190, y) == colour;
        return n;
    }
};

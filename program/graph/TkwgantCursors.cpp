/*
 * Finds which of cursors 1 and 2 lies within 3 degrees of an angle, and draws one cursor on the
 * bitmap.
 */
#include "Tkwgant.h"

#include <cmath>

int TGraphAnt::HitCursor(float angle) const {
    const float d1 = std::fabs(angle - Cursors[1]->Angle);
    const float d2 = std::fabs(angle - Cursors[2]->Angle);
    // A tie goes to cursor 2.
    const int nearer = d1 < d2 ? 1 : 2;
    return (nearer == 1 ? d1 : d2) <= 3.0f ? nearer : 0;
}

void TGraphAnt::DrawCursor(int index) {
    // A cursor without a finite angle points nowhere.
    if (!std::isfinite(Cursors[index]->Angle))
        return;
    Cursors[index]->Draw(BitmapCanvas(), ZeroAngle, Radius, RotSign);
}

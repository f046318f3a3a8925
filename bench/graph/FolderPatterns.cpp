/*
 * Fills every plane of slots 2 to SlotCount with a lobed curve, marks it shown and rescans it;
 * slot 1 is left as it is.
 */
#include "FolderPatterns.h"

#include "antenna/Measurements.h"
#include "main/Main.h"

#include <cmath>
#include <numbers>

void ShowAllFolderPlanes(TFrm_Main& window) {
    for (int slot = 2; slot <= SlotCount; ++slot) {
        for (int plane = 1; plane <= PlaneCount; ++plane) {
            TPlan& p = window.Slots[slot]->Plans[plane];
            p.Empty = false;
            p.Visible = true;
            p.Color = PlaneColor(slot, plane);
            const int lobes = 1 + (slot + plane) % 5;
            for (int a = 0; a < AngleCount; ++a) {
                const double x = std::cos(lobes * (a + 7 * plane) * std::numbers::pi / 180);
                // Levels span -30 to 0 dB: slot 2, plane 1, a = 0 gives 4 lobes, cos 28° ≈ 0.883,
                // level ≈ -6.6 dB.
                p.Data[a] = static_cast<float>(-30.0 + 30.0 * x * x);
            }
            ScanMaximum(p);
        }
    }
}

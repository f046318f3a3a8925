#include "ViewRules.h"

namespace {

using enum TEnabling;

// One row per view mode, in order.
constexpr TViewRules Rules[] = {
    // mode, bars, clears, cursors off, all up, cursors, menu, run, reset, rows, file
    {1, false, true, false, false, Enable, Enable, EnableWhenConnected, EnableWhenConnected,
     FollowPlanes, Keep},
    {2, true, true, true, false, Disable, Disable, Disable, Disable, Disable, Keep},
    {3, true, true, true, false, Disable, Disable, Disable, Disable, Disable, Keep},
    {4, false, false, true, true, Disable, Disable, Disable, Disable, FollowPlanes, Keep},
    // Full screen keeps the position reset and the attenuation for the big
    // displays; the hidden table keeps its buttons.
    {5, false, false, false, true, Disable, Disable, Disable, Keep, Keep, Disable},
};

} // namespace

const TViewRules& ViewRules(int viewMode) {
    if (viewMode < 1 || viewMode > 5)
        return Rules[0];
    return Rules[viewMode - 1];
}

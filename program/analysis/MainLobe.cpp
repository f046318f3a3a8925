#include "MainLobe.h"

#include "PatternLobes.h"

#include <cmath>

std::vector<int> MainLobeDegrees(const float (&levels)[AngleCount]) {
    const PatternLevels p(levels);
    if (!p.signal)
        return {};
    const double threshold = p.Peak() - MainLobeDropDb;
    const Crossing ahead = CrossingSide(p, +1, threshold);
    const Crossing behind = CrossingSide(p, -1, threshold);
    std::vector<int> degrees;
    if (!ahead.found || !behind.found) {
        for (int k = 0; k < AngleCount; ++k)
            degrees.push_back(k);
        return degrees;
    }
    // The degrees strictly before each crossing; lo is the last degree above
    // the threshold's distance or the interpolated crossing itself.
    const int last = static_cast<int>(std::floor(ahead.lo));
    const int first = -static_cast<int>(std::floor(behind.lo));
    for (int d = first; d <= last && d - first < AngleCount; ++d)
        degrees.push_back(((p.peak + d) % AngleCount + AngleCount) % AngleCount);
    return degrees;
}

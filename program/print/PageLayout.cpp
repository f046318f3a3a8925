/*
 * Turns layout units into printer pixels for the printed page. Every place comes from one unit,
 * derived from the page width at construction.
 */
#include "PageLayout.h"

#include "platform/Rounding.h"

#include <cmath>

// A 4800-pixel-wide page gives u = 6.5, so TitleY is 117 and DateTimeY is 5980.
TPageLayout::TPageLayout(int pageWidth) : pageWidth_(pageWidth), unit_(pageWidth * 6.5 / 4800) {}

int TPageLayout::At(double n) const {
    return Round(n * unit_);
}

int TPageLayout::DateX(int dateWidth) const {
    return Round(370 * unit_ - 30 - dateWidth);
}

int TPageLayout::TimeX() const {
    return Round(370 * unit_ + 30);
}

int TPageLayout::DateTimeY() const {
    return At(920);
}

int TPageLayout::TitleX(int titleWidth) const {
    return Round(pageWidth_ / 2.0 - titleWidth / 2.0);
}

int TPageLayout::TitleY() const {
    return At(18);
}

int TPageLayout::LogoX() const {
    return At(540);
}

int TPageLayout::FolderLineY(int lineHeight) const {
    return TitleY() + lineHeight;
}

int TPageLayout::GraphTop(int lineHeight) const {
    return FolderLineY(lineHeight) + lineHeight;
}

int TPageLayout::TableWidth(int headingWidth) const {
    // The last column adds 420 units to the heading: at u = 6.5, a 300-pixel heading gives 3030.
    return Round(headingWidth + 542 * unit_ - 122 * unit_);
}

int CenteredX(int textWidth, int left, int right) {
    return Round(left + (std::abs(right - left) - textWidth) / 2.0);
}

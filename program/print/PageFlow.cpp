/*
 * Tracks the downward y of printed tables and breaks the page through the supplied callback when a
 * block would cross the foot.
 */
#include "PageFlow.h"

#include "platform/Textes.h"

#include <utility>

TPageFlow::TPageFlow(int y, int top, int foot, std::function<void()> newPage)
    : y_(y), top_(top), foot_(foot), newPage_(std::move(newPage)) {}

bool TPageFlow::Room(int height) {
    if (y_ + height <= foot_ || y_ <= top_)
        return false;
    newPage_();
    y_ = top_;
    return true;
}

QString Continued(const QString& name) {
    return name + QLatin1Char(' ') + Text(710);
}

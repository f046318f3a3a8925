/*
 * Tracks the angle by extrapolation: each state change first folds the motion so far into a base
 * angle, turned count and time, and queries add speed times time since then while turning.
 */
#include "Positioner.h"

#include <cmath>

namespace sim {

void Positioner::settle(double nowMs) {
    baseAngle = angleAt(nowMs);
    turnedBefore = turnedAt(nowMs);
    baseMs = nowMs;
}

void Positioner::run(double nowMs, int runOffset) {
    settle(nowMs);
    // Settling first and then zeroing the count makes turnedAt measure this run alone.
    turnedBefore = 0;
    running = true;
    offset = runOffset;
}

void Positioner::stop(double nowMs) {
    settle(nowMs);
    running = false;
}

void Positioner::pause(double nowMs, bool hold) {
    settle(nowMs);
    paused = hold;
}

void Positioner::place(double nowMs, double degrees) {
    baseMs = nowMs;
    baseAngle = std::fmod(degrees, 360.0);
}

double Positioner::angleAt(double nowMs) const {
    const double turned = turning() ? speed * (nowMs - baseMs) / 1000.0 : 0.0;
    const double angle = std::fmod(baseAngle + turned, 360.0);
    return angle < 0 ? angle + 360.0 : angle;
}

double Positioner::turnedAt(double nowMs) const {
    return turnedBefore + (turning() ? speed * (nowMs - baseMs) / 1000.0 : 0.0);
}

int Positioner::reportedAngle(double nowMs) const {
    // The extra modulo covers a tiny negative angle that angleAt lifts by 360 and rounds to
    // exactly 360.0, which would otherwise floor to 360.
    return static_cast<int>(std::floor(angleAt(nowMs))) % 360;
}

} // namespace sim

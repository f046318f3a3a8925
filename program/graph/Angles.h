#pragma once

// Where the 0 degree direction of a pattern lies on the screen.
enum TZeroAt { cTop, cLeft, cBottom, cRight };
// Which way pattern angles grow on the screen.
enum TRotation { cClockwise, cCounterClockwise };

// Screen angle in degrees [0, 360) of the window vector (dx, dy); window y grows
// downward, so 90 points straight below. (0, 0) gives 270.
float VectorAngle(double dx, double dy);

// Degrees to radians: times pi, then times 1/180.
double Radians(double degrees);

// Whole screen angle 0..359 of a pattern angle (possibly fractional): screen
// angles grow clockwise from the +x direction, pattern angles grow by rotSign
// (+1 clockwise, -1 counter-clockwise) from the screen angle zeroAngle.
int ScreenAngle(int rotSign, int zeroAngle, double patternAngle);

// Pattern angle 0..359 shown at the whole screen angle 0..359.
int PatternAngleAtScreen(int rotSign, int zeroAngle, int screenAngle);

// The whole angle 0..359 one step (+1 or -1) on from angle 0..359: a walk
// round every trace takes one on each corner, so no division.
inline int NextAngle(int angle, int step) {
    angle += step;
    return angle >= 360 ? angle - 360 : angle < 0 ? angle + 360 : angle;
}

// Cosine and sine of the whole degrees 0..359 (Radians of each), computed
// once: every corner of every trace needs them on every redraw.
struct TWholeDegrees {
    double Cos[360];
    double Sin[360];
};
const TWholeDegrees& WholeDegrees();

#pragma once

#include "antenna/Antenna.h"

class TGraphAnt;

// Where the polar view lies in the graph control: its centre, the radius of
// the 0 dB circle, and how pattern angles are laid on the screen (rotation
// sign +1 clockwise, -1 counter-clockwise; screen angle of pattern angle 0).
struct TPolarGeometry {
    int CentreX = 0;
    int CentreY = 0;
    float Radius = 0.0f;
    int RotSign = -1;
    int ZeroAngle = 270;
};

// The polar geometry the graph control drew with last.
TPolarGeometry PolarGeometry(const TGraphAnt& graph);

// Antenna angle 0..359 under a point of the graph control.
int AngleUnderPoint(const TPolarGeometry& geometry, int x, int y);

// Plane code (slot x 100 + plane) of the shown, non-empty plane whose trace
// passes nearest to a point, within 6 pixels; -1 when there is none. Earlier
// antennas and planes win a tie.
int NearestTrace(const TPolarGeometry& geometry,
                 const OneBasedArray<TAntenna*, SlotCount>& antennas, int x, int y);

// Whole degrees a dragged plane turns when the angle under the mouse moves
// from lastAngle to angle: the rounded difference, 0 when it is below one
// degree. Crossing the 0/360 boundary gives a turn near +-359, which is the
// same turn modulo 360.
int DragRotation(float lastAngle, float angle);

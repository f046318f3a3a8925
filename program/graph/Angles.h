#pragma once

// Screen angle in degrees [0, 360) of the window vector (dx, dy); window y grows
// downward, so 90 points straight below. (0, 0) gives 270.
float VectorAngle(double dx, double dy);

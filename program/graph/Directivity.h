#pragma once

// Directivity in dB estimated from the two principal cuts (360 levels in dB
// each): the E cut weighted by |cos| of the angle from its maximum at msp
// (degrees, any value, taken modulo 360) over the half circle centred there,
// so that only the shape counts and not where the beam points; the H cut
// averaged over the whole circle. Levels pass through BoundedLevel, so the
// result is finite for any input.
float Directivity(const float* e, const float* h, int msp);

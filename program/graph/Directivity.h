#pragma once

// Directivity in dB estimated from the two principal cuts (360 levels in dB
// each): the E cut weighted by |cos| over the half circle centred on its
// maximum at msp (degrees, any value, taken modulo 360), the H cut averaged
// over the whole circle. Levels pass through BoundedLevel, so the result is
// finite for any input.
float Directivity(const float* e, const float* h, int msp);

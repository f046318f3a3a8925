#pragma once

#include <QString>

class QIODevice;

// The detector law of the calibration file "detector.dat" that the
// instrument link library reads beside the program: the polynomial a0..a9
// that turns the detector's own level into dB, and the attenuation and
// correction of each of the attenuator's fifty steps, in dB.
struct DetectorLaw {
    static constexpr int CoefficientCount = 10;
    static constexpr int StepCount = 50;
    float coefficients[CoefficientCount] = {}; // a0 first
    float stepAttenuation[StepCount] = {};
    float stepCorrection[StepCount] = {};
};

// Reads a calibration as the library does: two text lines (at most 99
// characters at a time), then a9..a0 and the fifty steps as 32-bit
// little-endian floats; a short file fills what it holds, in that order.
// Nothing for a file without its two lines or one that holds a value that is
// no finite number (the library then keeps no calibration of it either).
bool ReadDetectorLaw(QIODevice& file, DetectorLaw& law);

// The level the bench reports when the detector sees nothing (its count of
// nothing is taken as 1, 36.1 dB under its own full scale) at the attenuator
// step the program set for attenuationDb: the calibration adds the step's
// attenuation back, which lifts that level above the -30 dB floor at all but
// the smallest attenuations. A peak there only bounds the true level. -30 dB
// (PatternFloorDb) for an attenuation that is no step of the attenuator
// (0..49).
double DetectorFloorDb(const DetectorLaw& law, double attenuationDb);

// The same with the calibration file in the program's folder; -30 dB when it
// cannot be read.
double DetectorFloorDb(double attenuationDb);

#pragma once

#include "Calibration.h"

#include <string>

namespace sim {

// The calibration of the simulated bench's detector and attenuator, the one
// shipped as "detector.dat": a slightly curved detector law and fifty
// attenuator steps of 1 dB, each with a small correction.
daq::Calibration shippedCalibration();

// Writes a calibration in the layout the library reads: two text lines, then
// a9..a0 and the fifty steps as 32-bit little-endian floats.
bool writeCalibration(const std::string& path, const daq::Calibration& calibration);

} // namespace sim

#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace sim {

// The radiation pattern of the antenna under test: the level in dB relative
// to its maximum (0 dB) for a direction in degrees, floored at -40 dB.
class PatternModel {
public:
    virtual ~PatternModel() = default;
    virtual double levelDb(double degrees) const = 0;
};

// One level per whole degree; directions in between are interpolated.
class TabulatedPattern : public PatternModel {
public:
    explicit TabulatedPattern(const std::array<double, 360>& levels);
    double levelDb(double degrees) const override;

private:
    std::array<double, 360> levels;
};

// "horn", "reference-horn", "dipole" or "yagi"; nullptr for any other name.
std::unique_ptr<PatternModel> makeBuiltInPattern(const std::string& name);

// The gains the built-in models state, in dBi: what gain by comparison on
// the bench should find for them. The reference horn is the standard gain horn
// of the comparison.
constexpr double HornGainDbi = 16.0;
constexpr double ReferenceHornGainDbi = 15.0;
constexpr double DipoleGainDbi = 2.15;
constexpr double YagiGainDbi = 7.0;

// A built-in model's stated gain; nothing for any other name.
std::optional<double> builtInGainDbi(const std::string& name);

// The bench's fixed range: the level, relative to the detector's full scale,
// at which an isotropic antenna receives the bench's source. An antenna of
// gain G (dBi) receives its peak at IsotropicLevelDb + G. The attenuator
// lowers what reaches the detector and the calibration adds it back, so the
// level read does not depend on it; the calibrated levels stop at full scale,
// so the source is weak enough for the 16 dBi horn to read under it.
constexpr double IsotropicLevelDb = -18.0;

} // namespace sim

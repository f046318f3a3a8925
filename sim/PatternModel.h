#pragma once

#include <array>
#include <memory>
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

// "horn", "dipole" or "yagi"; nullptr for any other name.
std::unique_ptr<PatternModel> makeBuiltInPattern(const std::string& name);

} // namespace sim

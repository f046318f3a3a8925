#include "PatternModel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sim {

namespace {

constexpr double FloorDb = -40;

double radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

double toDb(double fieldStrength) {
    const double magnitude = std::fabs(fieldStrength);
    return magnitude <= 0 ? FloorDb : std::max(FloorDb, 20 * std::log10(magnitude));
}

// Half-wave dipole seen in its E plane, broadside at 0 and 180 degrees.
class DipolePattern : public PatternModel {
public:
    double levelDb(double degrees) const override {
        const double theta = radians(degrees);
        const double c = std::cos(theta);
        if (std::fabs(c) < 1e-9) {
            return FloorDb;
        }
        return toDb(std::cos(std::numbers::pi / 2 * std::sin(theta)) / c);
    }
};

// Horn: a Gaussian main beam with side and back lobes near lobesDb.
class HornPattern : public PatternModel {
public:
    HornPattern(double halfPowerWidth, double lobesDb)
        : halfWidth(halfPowerWidth / 2), lobesDb(lobesDb) {}
    double levelDb(double degrees) const override {
        double off = std::fmod(std::fabs(degrees), 360.0);
        off = off > 180 ? 360 - off : off;
        const double mainBeam = -3.0 * (off / halfWidth) * (off / halfWidth);
        const double lobes = lobesDb + 3.0 * std::cos(radians(off * 6));
        return std::max({mainBeam, lobes, FloorDb});
    }

private:
    double halfWidth;
    double lobesDb;
};

// Six-element Yagi: an ordinary end-fire array of dipoles, a quarter
// wavelength apart, beaming towards 0 degrees.
class YagiPattern : public PatternModel {
public:
    double levelDb(double degrees) const override {
        constexpr int elements = 6;
        constexpr double spacing = std::numbers::pi / 2; // k d for d = a quarter wavelength
        // Off-axis angle in -180..180, so the element factor below, which
        // favours the front, is the same at 0 and 360 degrees.
        const double theta = radians(std::remainder(degrees, 360.0));
        const double psi = spacing * (std::cos(theta) - 1);
        const double half = std::sin(psi / 2);
        const double array =
            std::fabs(half) < 1e-9 ? 1.0 : std::sin(elements * psi / 2) / (elements * half);
        const double element = std::cos(theta / 2);
        return toDb(array * (0.8 + 0.2 * element));
    }
};

} // namespace

TabulatedPattern::TabulatedPattern(const std::array<double, 360>& levels) : levels(levels) {}

double TabulatedPattern::levelDb(double degrees) const {
    double wrapped = std::fmod(degrees, 360.0);
    wrapped = wrapped < 0 ? wrapped + 360.0 : wrapped;
    const int below = static_cast<int>(std::floor(wrapped)) % 360;
    const double fraction = wrapped - std::floor(wrapped);
    return levels[below] + (levels[(below + 1) % 360] - levels[below]) * fraction;
}

std::unique_ptr<PatternModel> makeBuiltInPattern(const std::string& name) {
    // The pyramidal horn: 30 degrees half-power width, lobes near -25 dB.
    if (name == "horn") {
        return std::make_unique<HornPattern>(30.0, -25.0);
    }
    // The standard gain horn used as the reference of gain by comparison.
    if (name == "reference-horn") {
        return std::make_unique<HornPattern>(34.0, -30.0);
    }
    if (name == "dipole") {
        return std::make_unique<DipolePattern>();
    }
    if (name == "yagi") {
        return std::make_unique<YagiPattern>();
    }
    return nullptr;
}

std::optional<double> builtInGainDbi(const std::string& name) {
    if (name == "horn") {
        return HornGainDbi;
    }
    if (name == "reference-horn") {
        return ReferenceHornGainDbi;
    }
    if (name == "dipole") {
        return DipoleGainDbi;
    }
    if (name == "yagi") {
        return YagiGainDbi;
    }
    return std::nullopt;
}

} // namespace sim

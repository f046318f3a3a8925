#include "ReferenceFigures.h"

#include "MainLobe.h"
#include "PatternLobes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace {

constexpr double GridStepDeg = 0.01;
constexpr int GridCount = 36000; // one circle at GridStepDeg
constexpr int BackIndex = GridCount / 2;
// Exactly half the power, as the textbook's widths are given: -3.01 dB.
const double HalfPowerDb = 10.0 * std::log10(2.0);

std::size_t At(int i) {
    return static_cast<std::size_t>(((i % GridCount) + GridCount) % GridCount);
}

// A minimum met walking the grid in direction dir: lower than the sample
// before it and no higher than the one after (the first of a flat run of
// zeros counts).
bool MinimumAt(const std::vector<double>& g, int i, int dir) {
    return g[At(i)] < g[At(i - dir)] && g[At(i)] <= g[At(i + dir)];
}

// The distance from the peak, degrees, at which the grid first falls
// HalfPowerDb under it walking in direction dir; negative when it never does.
double HalfPowerSide(const std::vector<double>& g, int dir) {
    for (int k = 1; k < GridCount; ++k) {
        const double a = g[At(dir * (k - 1))];
        const double b = g[At(dir * k)];
        if (b < -HalfPowerDb)
            return (k - 1 + (a + HalfPowerDb) / (a - b)) * GridStepDeg;
    }
    return -1.0;
}

// Index of the first minimum walking from the peak in direction dir, as a
// distance 1..GridCount-1; 0 when there is none.
int FirstMinimum(const std::vector<double>& g, int dir) {
    for (int k = 1; k < GridCount; ++k) {
        if (MinimumAt(g, dir * k, dir))
            return k;
    }
    return 0;
}

PatternFigure HalfPowerWidth(const std::vector<double>& g) {
    const double ahead = HalfPowerSide(g, +1);
    const double behind = HalfPowerSide(g, -1);
    if (ahead < 0 || behind < 0 || ahead + behind >= AngleCount)
        return PatternFigure::NotApplying(FigureReason::Omnidirectional);
    return PatternFigure::Exact(ahead + behind);
}

// The highest top of the lobes between the first nulls' far sides (grid
// indices first..last), less the lobe that holds the back direction.
PatternFigure HighestSideLobe(const std::vector<double>& g, int first, int last) {
    constexpr double None = -std::numeric_limits<double>::infinity();
    double highest = None;
    int start = first;
    double top = None;
    for (int i = first + 1; i <= last; ++i) {
        const double v = g[At(i)];
        if (i < last && v > g[At(i - 1)] && v >= g[At(i + 1)])
            top = std::max(top, v);
        if (i == last || MinimumAt(g, i, +1)) {
            const bool back = start < BackIndex && BackIndex <= i;
            if (!back)
                highest = std::max(highest, top);
            start = i;
            top = None;
        }
    }
    if (highest == None)
        return PatternFigure::NotApplying(FigureReason::NoSideLobe);
    return PatternFigure::Exact(highest);
}

double WrapSigned(int degrees) {
    return std::remainder(static_cast<double>(degrees), 360.0);
}

} // namespace

ReferenceTheory TheoryFigures(const ReferenceShape& shape) {
    std::vector<double> g(GridCount);
    for (int i = 0; i < GridCount; ++i)
        g[static_cast<std::size_t>(i)] = shape.Db(i * GridStepDeg);
    ReferenceTheory theory;
    theory.halfPowerWidth = HalfPowerWidth(g);
    const int ahead = FirstMinimum(g, +1);
    const int behind = ahead ? GridCount - FirstMinimum(g, -1) : 0;
    if (!ahead || behind >= GridCount || behind <= ahead) {
        theory.firstNullWidth = PatternFigure::NotApplying(FigureReason::NoNullEachSide);
        theory.highestSideLobe = PatternFigure::NotApplying(FigureReason::NoSideLobe);
        return theory;
    }
    theory.firstNullWidth = PatternFigure::Exact((ahead + GridCount - behind) * GridStepDeg);
    theory.highestSideLobe = HighestSideLobe(g, ahead, behind);
    return theory;
}

std::optional<double> FitCosExponent(const float (&levels)[AngleCount]) {
    const PatternLevels p(levels);
    const std::vector<int> lobe = MainLobeDegrees(levels);
    double xy = 0.0;
    double xx = 0.0;
    for (const int k : lobe) {
        const double theta = WrapSigned(k - p.peak) * std::numbers::pi / 180;
        const double c = std::cos(theta);
        if (c <= 1e-9)
            continue;
        const double x = 10.0 * std::log10(c);
        xy += x * (p.level[k] - p.Peak());
        xx += x * x;
    }
    if (xx <= 0.0)
        return std::nullopt;
    return std::max(0.0, xy / xx);
}

std::optional<ReferenceComparison> CompareWithReference(const TPlan& plane) {
    const std::optional<TPlaneReference> reference = PlaneReferenceOf(plane);
    if (plane.Empty || !reference)
        return std::nullopt;
    const ReferenceShape shape(*reference);
    ReferenceComparison c;
    c.reference = *reference;
    c.theory = TheoryFigures(shape);
    c.measured = MeasurePlane(plane);
    c.alignedPeakDeg = ReferenceTargetAngle(*reference, plane);
    const std::array<float, AngleCount> ref = AlignedReferenceLevels(shape, c.alignedPeakDeg);

    const PatternLevels p(plane.Data);
    const double floor = std::min(0.0, PatternFloorDb - std::min(0.0, p.Peak()));
    const auto difference = [&](int k) {
        const double measured = std::max(p.level[k] - p.Peak(), floor);
        const double theory = std::max<double>(ref[static_cast<std::size_t>(k)], floor);
        return measured - theory;
    };
    const auto summarise = [&](const std::vector<int>& degrees, double& rms, double& largest) {
        double squares = 0.0;
        for (const int k : degrees) {
            const double d = difference(k);
            squares += d * d;
            largest = std::max(largest, std::fabs(d));
        }
        rms = degrees.empty() ? 0.0 : std::sqrt(squares / static_cast<double>(degrees.size()));
    };
    std::vector<int> circle(AngleCount);
    for (int k = 0; k < AngleCount; ++k)
        circle[static_cast<std::size_t>(k)] = k;
    summarise(circle, c.circleRmsDb, c.circleLargestDb);
    const std::vector<int> lobe = MainLobeDegrees(plane.Data);
    c.hasMainLobe = !lobe.empty();
    summarise(lobe, c.mainLobeRmsDb, c.mainLobeLargestDb);
    if (reference->source == TPlaneReference::Source::Model &&
        reference->model.kind == ReferenceKind::CosN)
        c.cosExponent = FitCosExponent(plane.Data);
    return c;
}

/*
 * Tests the gain analysis through its public functions: gain by comparison with its refusals and
 * bounds, the dBd conversion, the uncertainty budget, efficiency against directivity, and the gain
 * record kept in a plane's extras through an antenna file round trip. The table tests run each row
 * under SCOPED_TRACE, so a failure names its row.
 */
#include "analysis/GainByComparison.h"
#include "analysis/GainBudget.h"
#include "analysis/GainEfficiency.h"
#include "analysis/GainMeasurement.h"
#include "analysis/PlaneGain.h"
#include "antenna/AntennaFile.h"
#include "antenna/PlaneSpread.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using Kind = PatternFigure::Kind;
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// A non-empty plane with its peak level, its attenuation and the floor in force; the floor
// defaults to PatternFloorDb, and rows meant to sit on that default put their peak at -30 dB.
GainPlane Peak(double msl, double attenuation, double floor = PatternFloorDb) {
    return {false, msl, attenuation, floor};
}

// The bench's floor at 7 dB of attenuation (DetectorFloorTest.cpp).
constexpr double FloorAt7Db = -25.87;

// One row of the table: the reference's stated gain, both planes, and the refusal, kind and gain
// expected; gainDbi is read only when kind is not None.
struct GainCase {
    const char* name;
    double referenceGainDbi;
    GainPlane reference;
    GainPlane underTest;
    GainRefusal refusal;
    Kind kind;
    double gainDbi;
};

} // namespace

TEST(GainByComparison, FollowsTheSubstitutionFormulaRefusesAndBounds) {
    const GainPlane empty;
    // Expected gains are the stated gain plus the peak under test less the reference's peak, with
    // no attenuation added, as the levels already hold it: 15 + (-4) - (-5) = 16 dBi. A peak on
    // its floor may hide a higher one and a peak at 0 dB full scale a lower one, so the result
    // becomes a bound: 15 + (-25.87) - (-5) = -5.87 is at most; -26 under that floor counts as on
    // it, -25 above it is exact.
    const GainCase cases[] = {
        {"same set-up, same attenuation", 15.0, Peak(-5, 10), Peak(-8, 10), GainRefusal::None,
         Kind::Exact, 12.0},
        {"the attenuation is already in the levels", 15.0, Peak(-5, 12), Peak(-4, 3),
         GainRefusal::None, Kind::Exact, 16.0},
        {"negative gain", 2.15, Peak(-3, 0), Peak(-20, 0), GainRefusal::None, Kind::Exact, -14.85},
        {"under test at the floor: at most", 15.0, Peak(-5, 10), Peak(-30, 0), GainRefusal::None,
         Kind::AtMost, -10.0},
        {"under test at full scale: at least", 15.0, Peak(-5, 0), Peak(0, 0), GainRefusal::None,
         Kind::AtLeast, 20.0},
        {"reference at the floor: at least", 15.0, Peak(-30, 0), Peak(-5, 0), GainRefusal::None,
         Kind::AtLeast, 40.0},
        {"reference at full scale: at most", 15.0, Peak(0, 5), Peak(-5, 5), GainRefusal::None,
         Kind::AtMost, 10.0},
        {"both limits in one sense", 15.0, Peak(-30, 0), Peak(0, 0), GainRefusal::None,
         Kind::AtLeast, 45.0},
        {"reference at full scale, under test at the floor: at most", 15.0, Peak(0, 0),
         Peak(-30, 0), GainRefusal::None, Kind::AtMost, -15.0},
        {"under test at the floor in force at 7 dB: at most", 15.0, Peak(-5, 0),
         Peak(FloorAt7Db, 7, FloorAt7Db), GainRefusal::None, Kind::AtMost, -5.87},
        {"reference under the floor in force: at least", 15.0, Peak(-26, 7, FloorAt7Db),
         Peak(-5, 0), GainRefusal::None, Kind::AtLeast, 36.0},
        {"above the floor in force", 15.0, Peak(-25, 7, FloorAt7Db), Peak(-5, 0), GainRefusal::None,
         Kind::Exact, 35.0},
        {"both at full scale", 15.0, Peak(0, 0), Peak(0, 5), GainRefusal::BothAtFullScale,
         Kind::None, 0.0},
        {"both at the floor", 15.0, Peak(-30, 0), Peak(-30, 0), GainRefusal::BothAtFloor,
         Kind::None, 0.0},
        {"both at the floor, each at its own", 15.0, Peak(FloorAt7Db, 7, FloorAt7Db), Peak(-30, 0),
         GainRefusal::BothAtFloor, Kind::None, 0.0},
        {"empty reference", 15.0, empty, Peak(-5, 0), GainRefusal::EmptyReference, Kind::None, 0.0},
        {"empty under test", 15.0, Peak(-5, 0), empty, GainRefusal::EmptyUnderTest, Kind::None,
         0.0},
        {"reference MSL not a number", 15.0, Peak(NaN, 0), Peak(-5, 0),
         GainRefusal::ReferenceNotANumber, Kind::None, 0.0},
        {"attenuation under test infinite", 15.0, Peak(-5, 0),
         Peak(-5, std::numeric_limits<double>::infinity()), GainRefusal::UnderTestNotANumber,
         Kind::None, 0.0},
        {"stated gain not a number", NaN, Peak(-5, 0), Peak(-5, 0),
         GainRefusal::ReferenceGainNotANumber, Kind::None, 0.0},
    };
    for (const GainCase& c : cases) {
        SCOPED_TRACE(c.name);
        const GainResult r = GainByComparison(c.referenceGainDbi, c.reference, c.underTest);
        EXPECT_EQ(r.refusal, c.refusal);
        EXPECT_EQ(r.gain.kind, c.kind);
        // Only a figure carries a value to compare; a refusal has none.
        if (c.kind != Kind::None) {
            EXPECT_NEAR(r.gain.value, c.gainDbi, 1e-9);
        }
        // Only a refusal has a code to show and only a bound has bound text, so each must be empty
        // exactly when the row expects none.
        EXPECT_EQ(GainRefusalCode(r.refusal).isEmpty(), c.refusal == GainRefusal::None);
        EXPECT_EQ(GainBoundText(r).isEmpty(), c.kind == Kind::Exact || c.kind == Kind::None);
    }
}

TEST(GainByComparison, TakesDipoleDecibelsAsDbiPlusTwoPointOneFive) {
    // dBd counts from the half-wave dipole's 2.15 dBi, so -2.15 dBd is 0 dBi and a dBi value
    // passes unchanged.
    EXPECT_DOUBLE_EQ(GainInDbi(10.0, GainUnit::Dbd), 12.15);
    EXPECT_DOUBLE_EQ(GainInDbi(10.0, GainUnit::Dbi), 10.0);
    EXPECT_DOUBLE_EQ(GainInDbi(-2.15, GainUnit::Dbd), 0.0);
}

// Hand values: the defaults give 0.25^2 + 0.1^2 + 0.1^2 (the two planes'
// repeatabilities) + 0.2^2 + 0.1^2 = 0.1325, a combined 0.3640 dB and 0.7280
// dB at k = 2; 25 dB apart the linearity adds 0.25^2 (0.195, 0.4416 dB); the
// spreads 0.03 and 0.04 make a repeatability of 0.05 (0.115, 0.3391 dB); one
// spread of 0 and a user value of 0.1 at 10 dB apart add 0.1^2 for linearity
// and 0.1^2 for repeatability (0.1325 again); settings that are no number or
// negative leave 0.25^2 + 0.02 = 0.0825, 0.2872 dB.
TEST(GainBudget, CombinesTheTermsByRootSumSquareAtTwoStandardDeviations) {
    struct BudgetCase {
        const char* name;
        GainBudgetSettings settings;
        double detectorDifferenceDb;
        std::optional<double> referenceSpread, underTestSpread;
        GainTerms terms;
        double combinedDb;
    };
    const GainBudgetSettings defaults;
    // Alignment that is no number and a negative mismatch must both count as 0, leaving only
    // reference gain and repeatability in the sum.
    GainBudgetSettings damaged;
    damaged.alignmentDb = NaN;
    damaged.mismatchDb = -1.0;
    constexpr double twoPlanes = 0.141421; // sqrt(0.1^2 + 0.1^2)
    const BudgetCase cases[] = {
        {"defaults, same level", defaults, 0.0, {}, {}, {0.25, 0.0, twoPlanes, 0.2, 0.1}, 0.364005},
        {"linearity grows with the difference",
         defaults,
         25.0,
         {},
         {},
         {0.25, 0.25, twoPlanes, 0.2, 0.1},
         0.441588},
        {"spreads replace the user value",
         defaults,
         0.0,
         0.03,
         0.04,
         {0.25, 0.0, 0.05, 0.2, 0.1},
         0.339116},
        {"one spread, one user value",
         defaults,
         10.0,
         {},
         0.0,
         {0.25, 0.1, 0.1, 0.2, 0.1},
         0.364005},
        {"settings that are no number or negative count as 0",
         damaged,
         0.0,
         {},
         {},
         {0.25, 0.0, twoPlanes, 0.0, 0.0},
         0.287228},
    };
    for (const BudgetCase& c : cases) {
        SCOPED_TRACE(c.name);
        const GainBudget b =
            BudgetOf(c.settings, c.detectorDifferenceDb, c.referenceSpread, c.underTestSpread);
        EXPECT_NEAR(b.terms.referenceGainDb, c.terms.referenceGainDb, 1e-6);
        EXPECT_NEAR(b.terms.linearityDb, c.terms.linearityDb, 1e-6);
        EXPECT_NEAR(b.terms.repeatabilityDb, c.terms.repeatabilityDb, 1e-6);
        EXPECT_NEAR(b.terms.alignmentDb, c.terms.alignmentDb, 1e-6);
        EXPECT_NEAR(b.terms.mismatchDb, c.terms.mismatchDb, 1e-6);
        EXPECT_NEAR(b.combinedDb, c.combinedDb, 1e-6);
        // Expanded is k = 2 times combined; its tolerance is doubled because combined's own error
        // doubles with it.
        EXPECT_NEAR(b.expandedDb, 2.0 * c.combinedDb, 2e-6);
        // Each flag tells whether that plane's repeatability came from a spread; a spread of 0
        // still counts, as in the fourth row, where it adds 0 and the reference's user value 0.1
        // stands alone.
        EXPECT_EQ(b.referenceFromSpread, c.referenceSpread.has_value());
        EXPECT_EQ(b.underTestFromSpread, c.underTestSpread.has_value());
    }
}

// A plane averaged over four revolutions whose levels differed by 0.2 dB
// (standard deviation) everywhere brings 0.2 / sqrt(4) = 0.1 dB; one without
// a spread brings the user's value.
TEST(GainBudget, TakesAnAveragedPlanesRepeatabilityFromItsSpread) {
    TPlan plane;
    // A peaked pattern for the spread to sit on: 0 dB at degree 0, falling 0.5 dB a degree either
    // way round the circle, floored at -30 dB.
    for (int k = 0; k < AngleCount; ++k)
        plane.Data[k] = static_cast<float>(std::max(-30.0, -0.5 * std::min(k, AngleCount - k)));
    TPlaneSpread spread;
    spread.Revolutions = 4;
    spread.Sd.fill(0.2f);
    spread.Min.fill(-1.0f);
    spread.Max.fill(0.0f);
    SetPlaneSpread(plane, spread);
    ASSERT_TRUE(SpreadRepeatabilityDb(plane).has_value());
    EXPECT_NEAR(*SpreadRepeatabilityDb(plane), 0.1, 1e-6);

    TPlan single = plane;
    // The same levels without a spread must fall back to the user's value.
    ClearPlaneSpread(single);
    EXPECT_FALSE(SpreadRepeatabilityDb(single).has_value());
    for (TPlan* p : {&plane, &single}) {
        p->MSL = -5.0f;
        p->Empty = false;
    }
    // The single plane is the reference and the averaged one is under test, so only the latter's
    // flag is set; the default user value of 0.1 dB and the spread's 0.1 dB combine to hypot(0.1,
    // 0.1), about 0.1414 dB.
    const GainMeasurement m = MeasureGain(10.0, single, plane, GainBudgetSettings{});
    EXPECT_FALSE(m.budget.referenceFromSpread);
    EXPECT_TRUE(m.budget.underTestFromSpread);
    EXPECT_NEAR(m.budget.terms.repeatabilityDb, std::hypot(0.1, 0.1), 1e-6);
}

TEST(GainEfficiency, IsGainOverDirectivityWithBoundsAndTheFullMark) {
    struct EfficiencyCase {
        const char* name;
        PatternFigure gain, directivity;
        Kind kind;
        double percent;
        bool aboveFull;
    };
    // Efficiency is 10^((gain - directivity) / 10) in percent: 7 against 10.0103 dBi gives 50 %,
    // and 10 against 9 gives 125.89 %. A lower bound on gain stays a lower bound, a lower bound on
    // directivity becomes an upper one, and bounds pulling apart give no figure.
    const EfficiencyCase cases[] = {
        {"exact, half", PatternFigure::Exact(7.0), PatternFigure::Exact(10.0103), Kind::Exact, 50.0,
         false},
        {"exact, above full", PatternFigure::Exact(10.0), PatternFigure::Exact(9.0), Kind::Exact,
         125.89, true},
        {"gain at least", PatternFigure::AtLeast(9.0), PatternFigure::Exact(9.0), Kind::AtLeast,
         100.0, false},
        {"directivity at least: efficiency at most", PatternFigure::Exact(10.0),
         PatternFigure::AtLeast(9.0), Kind::AtMost, 125.89, false},
        {"both bounds agree", PatternFigure::AtLeast(10.0), PatternFigure::AtMost(9.0),
         Kind::AtLeast, 125.89, true},
        {"bounds disagree", PatternFigure::AtLeast(10.0), PatternFigure::AtLeast(9.0), Kind::None,
         0.0, false},
        {"no directivity", PatternFigure::Exact(10.0),
         PatternFigure::NotApplying(FigureReason::NoMainLobe), Kind::None, 0.0, false},
    };
    for (const EfficiencyCase& c : cases) {
        SCOPED_TRACE(c.name);
        const GainEfficiency e =
            EfficiencyOf(c.gain, GainEfficiency::Source::Integral, c.directivity);
        EXPECT_EQ(e.percent.kind, c.kind);
        if (c.kind != Kind::None) {
            EXPECT_NEAR(e.percent.value, c.percent, 0.01);
        }
        // Above full is set only when the efficiency surely passes 100 %: an exact or at-least
        // figure over it, not an at-most 125.89 % nor an at-least of exactly 100 %.
        EXPECT_EQ(e.aboveFull, c.aboveFull);
    }

    FolderDirectivity omni;
    omni.integral = PatternFigure::Exact(2.0);
    omni.mcDonald = PatternFigure::Exact(2.2);
    omni.pozar = PatternFigure::AtLeast(2.1);
    omni.kraus = PatternFigure::NotApplying(FigureReason::Omnidirectional);
    omni.taiPereira = PatternFigure::NotApplying(FigureReason::Omnidirectional);
    // Kraus and Tai-Pereira do not apply to an omnidirectional pattern and drop out; the rest keep
    // the order integral, McDonald, Pozar.
    const std::vector<GainEfficiency> list = EfficienciesOf(PatternFigure::Exact(1.5), omni);
    ASSERT_EQ(list.size(), 3u) << "the integral and the estimates that apply";
    EXPECT_EQ(list[0].source, GainEfficiency::Source::Integral);
    EXPECT_EQ(list[1].source, GainEfficiency::Source::McDonald);
    EXPECT_EQ(list[2].source, GainEfficiency::Source::Pozar);
    // A gain that does not apply gives no efficiencies at all.
    EXPECT_TRUE(EfficienciesOf(PatternFigure::NotApplying(FigureReason::EmptyPlane), omni).empty());
}

TEST(PlaneGain, TravelsInThePlanesExtrasAndRefusesAMalformedBlock) {
    TPlan reference, underTest;
    reference.Empty = underTest.Empty = false;
    reference.MSL = -4.0f;
    reference.Attenuation = 12.0f;
    underTest.MSL = -0.0001f;
    underTest.Attenuation = 3.0f;
    // With a stated gain of 15 dBi this is 15 + (-0.0001) - (-4) = 18.9999 dBi; the record keeps
    // the reference's -4 dB as ReferenceLevelDb.
    const GainMeasurement m = MeasureGain(15.0, reference, underTest, GainBudgetSettings{});
    const std::optional<TPlaneGain> record = PlaneGainFrom(m, QStringLiteral("horn.ant, E"));
    ASSERT_TRUE(record.has_value());
    SetPlaneGain(underTest, *record);
    const std::optional<TPlaneGain> back = PlaneGainOf(underTest);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->GainDbi, record->GainDbi);
    EXPECT_DOUBLE_EQ(back->ExpandedDb, m.budget.expandedDb);
    EXPECT_DOUBLE_EQ(back->Terms.linearityDb, m.budget.terms.linearityDb);
    EXPECT_EQ(back->Reference, QStringLiteral("horn.ant, E"));
    EXPECT_DOUBLE_EQ(back->ReferenceLevelDb, -4.0);

    // The block travels with the antenna file.
    TAntenna antenna;
    // A two-plane antenna carrying the record on its second plane, written to and read back from
    // an in-memory buffer.
    antenna.Reset(nullptr, QStringLiteral("yagi.ant"), 2);
    antenna.Plans[1] = underTest;
    QBuffer file;
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(WriteAntennaStream(antenna, file));
    // Rewinding is needed, as the write left the position at the end of the data.
    file.seek(0);
    TAntenna reopened;
    reopened.Reset(nullptr, QStringLiteral("yagi.ant"), 2);
    ASSERT_EQ(ReadAntennaStream(reopened, file), FileOk);
    const std::optional<TPlaneGain> saved = PlaneGainOf(reopened.Plans[1]);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->GainDbi, record->GainDbi);
    EXPECT_EQ(saved->Reference, record->Reference);

    // Each damaged form of the block, whether an unknown bound, a number stored as text or no
    // object at all, must give nothing rather than a partial record.
    TPlan malformed = underTest;
    QJsonObject block = malformed.Extras.value(QLatin1String(PlaneGainKey)).toObject();
    block.insert(QStringLiteral("bound"), QStringLiteral("roughly"));
    malformed.Extras.insert(QLatin1String(PlaneGainKey), block);
    EXPECT_FALSE(PlaneGainOf(malformed).has_value()) << "unknown bound";
    block.insert(QStringLiteral("bound"), QStringLiteral("exact"));
    block.insert(QStringLiteral("gainDbi"), QStringLiteral("12"));
    malformed.Extras.insert(QLatin1String(PlaneGainKey), block);
    EXPECT_FALSE(PlaneGainOf(malformed).has_value()) << "a number as text";
    malformed.Extras.insert(QLatin1String(PlaneGainKey), 3);
    EXPECT_FALSE(PlaneGainOf(malformed).has_value()) << "not an object";

    ClearPlaneGain(underTest);
    EXPECT_FALSE(PlaneGainOf(underTest).has_value());
    TPlan empty;
    empty.Empty = true;
    EXPECT_FALSE(PlaneGainFrom(MeasureGain(15.0, reference, empty, {}), {}).has_value())
        << "a refused gain is not kept";
}

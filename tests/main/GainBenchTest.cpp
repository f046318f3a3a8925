#include "MainWindowFixture.h"
#include "SimulatedBench.h"

#include "analysis/GainMeasurement.h"
#include "analysis/PlaneGain.h"

#include <QLabel>
#include <QToolButton>

namespace {

// The stated gains of the bench's models (sim/PatternModel.h).
constexpr double ReferenceHornGainDbi = 15.0;
constexpr double YagiGainDbi = 7.0;

// Connects to a bench with absolute levels turning the model, sets the
// attenuator by its buttons and records one revolution into the place the
// Store dialog offers, or the one given.
std::pair<int, int> Record(TFrm_Main& w, const char* model, QToolButton* attenuation, int clicks,
                           std::optional<std::pair<int, int>> place = {}) {
    SimulatedBench bench(
        120, {QStringLiteral("--pattern"), QLatin1String(model), QStringLiteral("--absolute")});
    EXPECT_TRUE(ConnectNow(w));
    for (int i = 0; i < clicks; ++i)
        attenuation->click();
    StoreAnswer store;
    store.choose = place;
    EXPECT_TRUE(RecordOneRevolution(w, store));
    w.Mnu_DisconnectClick();
    return store.place;
}

} // namespace

// The exercise on the simulated bench: the reference horn recorded at 7 dB of
// attenuation, then the Yagi at none. The calibrated levels already count the
// attenuation, so the horn reads at its level whatever the attenuator, and the
// comparison gives the Yagi model's gain within the expanded uncertainty.
// Recording the plane again drops the gain kept with it.
TEST_F(MainWindowFixture, TheReferenceHornThenTheYagiGiveTheYagisGainWithinTheBudget) {
    SetProgramFolder(qEnvironmentVariable("ORBITSCAN_BIN_DIR"));
    TFrm_Main& w = Window();
    const auto [refSlot, refPlane] = Record(w, "reference-horn", w.SBtn_Att_p, 7);
    EXPECT_EQ(w.Pan_Attenu->text(), QStringLiteral("7"));
    const auto [autSlot, autPlane] = Record(w, "yagi", w.SBtn_Att_mm, 1);
    EXPECT_EQ(w.Pan_Attenu->text(), QStringLiteral("0"));

    TPlan& reference = w.Slots[refSlot]->Plans[refPlane];
    TPlan& yagi = w.Slots[autSlot]->Plans[autPlane];
    EXPECT_EQ(reference.Attenuation, 7.0f);
    EXPECT_EQ(yagi.Attenuation, 0.0f);
    EXPECT_NEAR(reference.MSL, -3.0f, 0.5f) << "the horn's 15 dBi at the bench's -18 dB";
    EXPECT_NEAR(yagi.MSL, -11.0f, 0.5f);
    const GainMeasurement m = MeasureGain(ReferenceHornGainDbi, reference, yagi, {});
    ASSERT_EQ(m.result.refusal, GainRefusal::None);
    EXPECT_EQ(m.result.gain.kind, PatternFigure::Kind::Exact);
    EXPECT_NEAR(m.result.gain.value, YagiGainDbi, m.budget.expandedDb);

    const std::optional<TPlaneGain> gain = PlaneGainFrom(m, QStringLiteral("reference"));
    ASSERT_TRUE(gain.has_value());
    SetPlaneGain(yagi, *gain);
    answers = {IDYES}; // replace the plane's pattern
    Record(w, "yagi", w.SBtn_Att_m, 0, std::make_pair(autSlot, autPlane));
    EXPECT_FALSE(PlaneGainOf(w.Slots[autSlot]->Plans[autPlane]).has_value());
}

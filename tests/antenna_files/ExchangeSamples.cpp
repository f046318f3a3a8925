/*
 * Builds the antennas that the exchange tests write and read back. Also provides helpers that
 * compare levels, measure a plane and feed bytes from memory to a stream reader. Each builder
 * starts from ResetFor and fills planes with Fill, which marks them as holding a pattern.
 */
#include "ExchangeSamples.h"

#include "TestFiles.h"

#include "antenna/Measurements.h"

#include <QBuffer>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

void Fill(TPlan& plan, float level) {
    plan.Empty = false;
    std::fill(std::begin(plan.Data), std::end(plan.Data), level);
}

} // namespace

TAntenna SeamAntenna() {
    TAntenna a = ResetFor(2);
    a.AntennaType = QStringLiteral("Horn\r\nX-band");
    a.Description = QStringLiteral("Pyramidal");
    a.Author = QStringLiteral("Lab");
    a.Comments = QStringLiteral("First\r\nSecond \u00e9\r\n");
    TPlan& e = a.Plans[1];
    Fill(e, -20.0f);
    e.Data[0] = 0.0f;
    // The levels mirror each other around angle 0, so the lobe crosses the seam between 359 and 0.
    e.Data[1] = e.Data[359] = -0.5f;
    e.Data[2] = e.Data[358] = -2.0f;
    e.Data[3] = e.Data[357] = -4.0f;
    e.Data[100] = -12.345f;
    e.Data[101] = -30.0f;
    // 1e-05 makes 102, not 0, the plane's peak by a margin that vanishes at two decimals.
    e.Data[102] = 1e-5f;
    TPlan& h = a.Plans[2];
    Fill(h, -3.0f);
    h.Data[100] = std::numeric_limits<float>::quiet_NaN();
    h.Data[101] = std::numeric_limits<float>::infinity();
    h.Data[102] = -std::numeric_limits<float>::infinity();
    h.Data[359] = 0.0f;
    return a;
}

TAntenna EightPatternsSomeEmpty() {
    TAntenna a = ResetFor(6);
    Fill(a.Plans[1], -1.0f);
    a.Plans[1].Data[45] = 0.0f;
    a.Plans[2].Data[30] = -7.0f;
    Fill(a.Plans[3], -30.0f);
    a.Plans[3].Data[90] = -3.0f;
    Fill(a.Plans[8], -0.25f);
    a.Plans[8].Data[180] = 0.0f;
    return a;
}

TAntenna AllZeroPattern() {
    TAntenna a = ResetFor(6);
    Fill(a.Plans[1], 0.0f);
    return a;
}

bool SameLevels(const float (&a)[AngleCount], const float (&b)[AngleCount]) {
    return std::equal(std::begin(a), std::end(a), std::begin(b),
                      [](float x, float y) { return x == y || (std::isnan(x) && std::isnan(y)); });
}

TPlan MeasuredCopy(const TPlan& plan) {
    TPlan copy = plan;
    ScanMaximum(copy);
    ComputeHalfPower(copy.MSP, copy.Data, copy.MSL, copy.HalfPower1, copy.HalfPower2);
    return copy;
}

int ReadExchangeBytes(int (*reader)(TAntenna&, QIODevice&, TReadFailure*), const QByteArray& bytes,
                      TAntenna& antenna, int slot) {
    // Resetting first keeps levels from an earlier read out of the result; no failure record is
    // passed to the reader.
    antenna = ResetFor(slot);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return reader(antenna, buffer, nullptr);
}

#include "GraphPicture.h"

#include "antenna/PlaneSpread.h"
#include "graph/CartesianFrame.h"
#include "graph/SlotViews.h"

#include <gtest/gtest.h>

namespace {

// Every slot empty but folder 1's E plane: -10 dB all round, averaged over
// four revolutions that ranged from -15 to -5 dB with a 1 dB deviation.
struct AveragedPlane {
    AveragedPlane() {
        for (int s = 1; s <= SlotCount; ++s) {
            antennas[s].Reset(nullptr, QString(), s);
            pointers[s] = &antennas[s];
        }
        TPlan& plane = antennas[2].Plans[1];
        std::fill(std::begin(plane.Data), std::end(plane.Data), -10.0f);
        plane.Empty = false;
        plane.Visible = true;
        plane.Color = clRed;
        TPlaneSpread spread;
        spread.Revolutions = 4;
        spread.Sd.fill(1.0f);
        spread.Min.fill(-15.0f);
        spread.Max.fill(-5.0f);
        SetPlaneSpread(plane, spread);
    }
    TPlan& Plane() { return antennas[2].Plans[1]; }
    OneBasedArray<TAntenna, SlotCount> antennas;
    OneBasedArray<TAntenna*, SlotCount> pointers;
};

// The colours at two levels of one direction after drawing the view.
struct Shades {
    QColor inside; // -7 dB: within the lowest-to-highest band only
    QColor beyond; // -2.5 dB: outside every band
};

Shades PolarShades(GraphPicture& pic, AveragedPlane& folders) {
    DrawPolarSlots(pic.graph, pic.graph.BitmapCanvas(), folders.pointers);
    pic.graph.Paint();
    // Pattern angle 45 lies at screen angle 225 (0 at the top, angles growing
    // to the left), off every spoke; -7 and -2.5 dB lie between rings.
    const QPoint centre(pic.graph.CentreX, pic.graph.CentreY);
    const auto at = [&](double db) {
        return pic.Pixel(PolarPixel(centre, 225, (db / 30 + 1) * pic.graph.Radius));
    };
    return {at(-7.0), at(-2.5)};
}

Shades CartesianShades(GraphPicture& pic, AveragedPlane& folders) {
    DrawCartesianSlots(pic.graph, pic.graph.BitmapCanvas(), folders.pointers);
    pic.graph.Paint();
    const CartesianFrame f =
        CartesianFrameOf(pic.graph.CentreX, pic.graph.CentreY, pic.graph.width(), 10);
    const int x = f.left + (f.right - f.left) * 100 / 360 + 1;
    const auto at = [&](double db) {
        return pic.Pixel(x, static_cast<int>(std::lround(-db * (f.bottom - f.top) / 30 + f.top)));
    };
    return {at(-7.0), at(-2.5)};
}

} // namespace

// The band lies behind the trace in a tint of the plane's colour, between the
// lowest and highest level or within one deviation of the mean as chosen; a
// plane without a spread has none.
TEST(GraphSpread, BandShadedBehindTheTraceInBothViews) {
    for (const auto shades : {PolarShades, CartesianShades}) {
        GraphPicture pic;
        AveragedPlane folders;
        const Shades band = shades(pic, folders);
        EXPECT_NE(band.inside, band.beyond) << "the band is drawn";
        EXPECT_GT(band.inside.red(), band.beyond.red()) << "in a tint of the red plane";

        pic.graph.SpreadBand = TSpreadBand::MeanSd;
        const Shades narrow = shades(pic, folders);
        EXPECT_EQ(narrow.inside, narrow.beyond) << "-7 dB is beyond one deviation of -10";

        pic.graph.SpreadBand = TSpreadBand::MinMax;
        ClearPlaneSpread(folders.Plane());
        const Shades none = shades(pic, folders);
        EXPECT_EQ(none.inside, none.beyond) << "a single revolution has no band";
        EXPECT_EQ(none.beyond, band.beyond);
    }
}

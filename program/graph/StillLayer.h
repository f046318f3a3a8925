#pragma once

#include "SlotViews.h"
#include "analysis/SpreadBand.h"
#include "antenna/Antenna.h"
#include "antenna/OneBasedArray.h"

#include <QImage>
#include <QJsonObject>
#include <QSize>

#include <cstdint>
#include <vector>

class TGraphAnt;

using TSlotAntennas = OneBasedArray<TAntenna*, SlotCount>;

// The acquisition folder (slot 1) changes on every reading of a run; the
// other folders' planes do not. The two parts of the slots: every other slot
// left as an antenna that shows nothing.
TSlotAntennas StillSlots(const TSlotAntennas& antennas);
TSlotAntennas LiveSlots(const TSlotAntennas& antennas);

// What a 2D view draws of the still slots: the graph's geometry and view
// choices, and per plane of the still slots whether it is shown and, when it
// is, all that its trace, band, reference and marks are drawn from.
struct TStillPlane {
    bool Shown = false;
    bool Selected = false;
    TColor Colour = 0;
    std::int32_t MSP = 0;
    float Data[AngleCount] = {};
    QJsonObject Extras;
};

// What a 2D view's background (with its grid or axes) is drawn from.
struct TViewFrame {
    TMarkedView View = TMarkedView::Polar;
    QSize PictureSize;
    double PixelRatio = 1.0;
    float Radius = 0.0f;
    int CentreX = 0;
    int CentreY = 0;
    int RotSign = 0;
    int ZeroAngle = 0;
    int SpokeStep = 0;
    int RingStep = 0;
    bool operator==(const TViewFrame&) const = default;
};

struct TStillInputs {
    TViewFrame Frame;
    TSpreadBand Band = TSpreadBand::MinMax;
    bool References = false;
    bool Marks = false;
    // With the marks shown, whether a plane of any slot (the acquisition's
    // too) is selected: the still planes then lose the marks of those that
    // are not.
    bool MarksSelection = false;
    bool Palette = false;
    bool EHPlanes[SlotCount] = {};
    QJsonObject AntennaExtras[SlotCount];
    std::vector<TStillPlane> Planes;
};

// Levels compare bit for bit, so that a NaN level equals itself.
bool operator==(const TStillPlane& a, const TStillPlane& b);
bool operator==(const TStillInputs& a, const TStillInputs& b);

TStillInputs StillInputsOf(const TGraphAnt& graph, const TSlotAntennas& antennas, TMarkedView view);

// The picture of a 2D view's background, grid or axes and still slots, kept
// with what it was drawn from. The main window redraws the whole view on
// every reading and every cursor move; while nothing the still part shows
// has changed, that part is copied instead of drawn again. Each new picture
// gets a new generation number.
// The background alone is kept too: a folder's change draws the planes
// again on the same background.
class TStillLayer {
public:
    bool Holds(const TStillInputs& inputs) const { return !picture_.isNull() && inputs_ == inputs; }
    void Keep(QImage picture, TStillInputs inputs);
    const QImage& Picture() const { return picture_; }
    std::uint64_t Generation() const { return generation_; }

    bool HoldsBackground(const TViewFrame& frame) const {
        return !background_.isNull() && backgroundFrame_ == frame;
    }
    void KeepBackground(QImage picture, const TViewFrame& frame);
    const QImage& Background() const { return background_; }

private:
    QImage picture_;
    TStillInputs inputs_;
    std::uint64_t generation_ = 0;
    QImage background_;
    TViewFrame backgroundFrame_;
};

/*
 * Splits the slots into the live slot 1 and the still rest. It captures everything the still part
 * of a 2D view is drawn from as TStillInputs, whose equality decides whether TStillLayer's kept
 * picture can be reused. The layer keeps two images: the full still picture with its inputs and a
 * generation counter, and the background alone with its frame.
 */
#include "StillLayer.h"

#include "Tkwgant.h"
#include "platform/ScreenFacts.h"

#include <cstring>
#include <utility>

namespace {

// An antenna that shows nothing: its planes are hidden.
const TAntenna& NoAntenna() {
    // One function-local static, built on first use, stands in for every excluded slot. It is
    // handed out through a const_cast, so drawing code may only read it.
    static const TAntenna none;
    return none;
}

TSlotAntennas SlotsWhere(const TSlotAntennas& antennas, bool live) {
    TSlotAntennas part;
    for (int slot = 1; slot <= SlotCount; ++slot)
        part[slot] = (slot == 1) == live ? antennas[slot] : const_cast<TAntenna*>(&NoAntenna());
    return part;
}

} // namespace

TSlotAntennas StillSlots(const TSlotAntennas& antennas) {
    return SlotsWhere(antennas, false);
}

TSlotAntennas LiveSlots(const TSlotAntennas& antennas) {
    return SlotsWhere(antennas, true);
}

bool operator==(const TStillPlane& a, const TStillPlane& b) {
    // memcmp over Data compares bits: NaN equals NaN, while -0 and +0 differ.
    return a.Shown == b.Shown && a.Selected == b.Selected && a.Colour == b.Colour &&
           a.MSP == b.MSP && std::memcmp(a.Data, b.Data, sizeof a.Data) == 0 &&
           a.Extras == b.Extras;
}

bool operator==(const TStillInputs& a, const TStillInputs& b) {
    // Scalar fields are compared first, before the per-slot arrays and the plane vector.
    if (!(a.Frame == b.Frame) || a.Band != b.Band || a.References != b.References ||
        a.Marks != b.Marks || a.MarksSelection != b.MarksSelection || a.Palette != b.Palette)
        return false;
    // These arrays are indexed from 0. StillInputsOf fills indices 1 to SlotCount - 1, and index 0
    // keeps its default.
    for (int i = 0; i < SlotCount; ++i)
        if (a.EHPlanes[i] != b.EHPlanes[i] || a.AntennaExtras[i] != b.AntennaExtras[i])
            return false;
    // Vector equality checks sizes, then each plane with TStillPlane's operator==.
    return a.Planes == b.Planes;
}

TStillInputs StillInputsOf(const TGraphAnt& graph, const TSlotAntennas& antennas,
                           TMarkedView view) {
    TStillInputs in;
    in.Frame.View = view;
    in.Frame.PictureSize = graph.Bitmap.size();
    in.Frame.PixelRatio = graph.Bitmap.devicePixelRatio();
    in.Frame.Radius = graph.Radius;
    in.Frame.CentreX = graph.CentreX;
    in.Frame.CentreY = graph.CentreY;
    in.Frame.RotSign = graph.RotSign;
    in.Frame.ZeroAngle = graph.ZeroAngle;
    in.Frame.SpokeStep = graph.SpokeStep;
    in.Frame.RingStep = graph.RingStep;
    in.Band = graph.SpreadBand;
    in.References = graph.ReferencesShown;
    in.Marks = graph.PatternMarksShown;
    // Forced false with marks hidden, so a change of selection then does not throw the picture
    // away.
    in.MarksSelection = in.Marks && AnyShownPlaneSelected(antennas);
    in.Palette = PaletteDisplay();
    // One entry per plane of slots 2 to SlotCount.
    in.Planes.reserve((SlotCount - 1) * PlaneCount);
    for (int slot = 2; slot <= SlotCount; ++slot) {
        const TAntenna& antenna = *antennas[slot];
        in.EHPlanes[slot - 1] = antenna.EHPlanes;
        in.AntennaExtras[slot - 1] = antenna.Extras;
        for (const TPlan& plan : antenna.Plans) {
            // A hidden plane still gets an entry, with only Shown false and the rest left at
            // defaults. Changing its data then leaves the inputs equal, while entries stay aligned
            // plane by plane.
            TStillPlane& p = in.Planes.emplace_back();
            p.Shown = plan.Shown();
            if (!p.Shown)
                continue;
            p.Selected = plan.Selected;
            p.Colour = plan.Color;
            p.MSP = plan.MSP;
            std::memcpy(p.Data, plan.Data, sizeof p.Data);
            p.Extras = plan.Extras;
        }
    }
    return in;
}

void TStillLayer::Keep(QImage picture, TStillInputs inputs) {
    picture_ = std::move(picture);
    inputs_ = std::move(inputs);
    // A new generation per kept picture lets the legend cache tell a new still picture from the
    // one its corner coverage was counted on.
    ++generation_;
}

void TStillLayer::KeepBackground(QImage picture, const TViewFrame& frame) {
    // Keeping the background changes neither the full picture nor the generation.
    background_ = std::move(picture);
    backgroundFrame_ = frame;
}

/*
 * Checks that a graph which keeps its earlier pictures redraws, after each change, exactly what a
 * newly made graph draws. `Folders` fills the slots with four shown planes, and a list of changes
 * is then applied one after another, so each one builds on all the earlier ones. After each change
 * the kept graph is redrawn, and a fresh graph of the same width is drawn with the kept graph's
 * view settings copied over. The two pictures must match pixel for pixel. The whole run is done
 * for the polar view and then for the Cartesian one.
 */
#include "GraphPicture.h"

#include "analysis/PlaneReference.h"
#include "antenna/PlaneSpread.h"
#include "graph/SlotViews.h"
#include "platform/ScreenFacts.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>

namespace {

// Three folders with shown planes, the acquisition's among them.
struct Folders {
    Folders() {
        for (int s = 1; s <= SlotCount; ++s) {
            antennas[s].Reset(nullptr, QStringLiteral("/data/Anten%1.ant").arg(s - 1), s);
            pointers[s] = &antennas[s];
        }
        Show(1, 1, -12.0f, clRed);
        Show(3, 1, -6.0f, clBlue);
        Show(3, 2, -20.0f, clYellow);
        Show(5, 4, -3.0f, clLime);
    }
    void Show(int slot, int plane, float level, TColor colour) {
        TPlan& p = antennas[slot].Plans[plane];
        for (int a = 0; a < AngleCount; ++a)
            p.Data[a] = level - 10.0f * (a % 90 < 45 ? a % 45 : 45 - a % 45) / 45.0f;
        p.Empty = false;
        p.Visible = true;
        p.Color = colour;
    }
    OneBasedArray<TAntenna, SlotCount> antennas;
    OneBasedArray<TAntenna*, SlotCount> pointers;
};

} // namespace

// Every change of what the views show, redrawn over the kept pictures, gives
// the very picture a graph that kept nothing draws.
TEST(StillLayer, ARedrawOverTheKeptPictureEqualsADrawingFromNothing) {
    // Each `apply` changes the folders or the kept graph. Changes are never undone, so the
    // `Selected` and shown/hidden steps depend on the order of the list.
    const struct Change {
        const char* what;
        std::function<void(Folders&, TGraphAnt&)> apply;
    } changes[] = {
        {"nothing", [](Folders&, TGraphAnt&) {}},
        {"a reading of the acquisition",
         [](Folders& f, TGraphAnt&) { f.antennas[1].Plans[1].Data[10] = -1.0f; }},
        {"a folder's level",
         [](Folders& f, TGraphAnt&) { f.antennas[3].Plans[1].Data[200] = 0.0f; }},
        {"a NaN level, twice",
         [](Folders& f, TGraphAnt&) {
             f.antennas[3].Plans[2].Data[100] = std::numeric_limits<float>::quiet_NaN();
         }},
        {"a colour", [](Folders& f, TGraphAnt&) { f.antennas[5].Plans[4].Color = clFuchsia; }},
        {"a hidden plane", [](Folders& f, TGraphAnt&) { f.antennas[3].Plans[2].Visible = false; }},
        {"the marks", [](Folders&, TGraphAnt& g) { g.PatternMarksShown = true; }},
        // With no plane selected every plane has its marks; once the
        // acquisition's plane is selected the folders' planes lose theirs.
        {"the acquisition's plane selected",
         [](Folders& f, TGraphAnt&) { f.antennas[1].Plans[1].Selected = true; }},
        {"a selected plane",
         [](Folders& f, TGraphAnt&) { f.antennas[3].Plans[1].Selected = true; }},
        {"the acquisition's plane unselected",
         [](Folders& f, TGraphAnt&) { f.antennas[1].Plans[1].Selected = false; }},
        {"a reference",
         [](Folders& f, TGraphAnt&) {
             TPlaneReference reference;
             reference.model.kind = ReferenceKind::Dipole;
             SetPlaneReference(f.antennas[5].Plans[4], reference);
         }},
        {"the references hidden", [](Folders&, TGraphAnt& g) { g.ReferencesShown = false; }},
        {"the references shown", [](Folders&, TGraphAnt& g) { g.ReferencesShown = true; }},
        // A palette screen draws teal as it is, a true-colour one lighter.
        {"a teal plane", [](Folders& f, TGraphAnt&) { f.antennas[3].Plans[1].Color = clTeal; }},
        {"a palette display", [](Folders&, TGraphAnt&) { SetPaletteDisplay(true); }},
        {"the screen's own depth", [](Folders&, TGraphAnt&) { SetPaletteDisplay(std::nullopt); }},
        {"a spread",
         [](Folders& f, TGraphAnt&) {
             TPlaneSpread spread;
             spread.Revolutions = 3;
             spread.Sd.fill(1.0f);
             spread.Min.fill(-15.0f);
             spread.Max.fill(-2.0f);
             SetPlaneSpread(f.antennas[3].Plans[1], spread);
         }},
        {"the rotation", [](Folders&, TGraphAnt& g) { g.SetRotation(cClockwise); }},
        {"the zero", [](Folders&, TGraphAnt& g) { g.SetZeroAt(cLeft); }},
        {"the legend", [](Folders&, TGraphAnt& g) { g.LegendShown = !g.LegendShown; }},
        {"the band", [](Folders&, TGraphAnt& g) { g.SpreadBand = TSpreadBand::MeanSd; }},
        {"a larger graph",
         [](Folders&, TGraphAnt& g) {
             g.resize(500, 500);
             g.FitView();
         }},
    };
    // `folders` and `kept` are rebuilt for each view, but `SetPaletteDisplay` is set outside them;
    // the list sets it back to `std::nullopt` before the Cartesian run.
    for (const bool cartesian : {false, true}) {
        Folders folders;
        GraphPicture kept;
        // Starting with the legend shown makes the later legend change turn it off.
        kept.graph.LegendShown = true;
        const auto draw = [&](TGraphAnt& graph) {
            if (cartesian)
                DrawCartesianSlots(graph, graph.BitmapCanvas(), folders.pointers);
            else
                DrawPolarSlots(graph, graph.BitmapCanvas(), folders.pointers);
            graph.Paint();
            // The copy keeps this picture, since `Bitmap` is drawn over again by the next call.
            return graph.Bitmap.copy();
        };
        // This first drawing fills the kept pictures, so every comparison below tests a redraw
        // over them.
        draw(kept.graph);
        for (const Change& change : changes) {
            change.apply(folders, kept.graph);
            const QImage incremental = draw(kept.graph);
            // A new graph starts from default settings, so each setting the changes can touch is
            // copied from `kept` before drawing.
            GraphPicture fresh(kept.graph.width());
            fresh.graph.SetRotation(kept.graph.Rotation());
            fresh.graph.SetZeroAt(kept.graph.ZeroAt());
            fresh.graph.PatternMarksShown = kept.graph.PatternMarksShown;
            fresh.graph.LegendShown = kept.graph.LegendShown;
            fresh.graph.SpreadBand = kept.graph.SpreadBand;
            fresh.graph.ReferencesShown = kept.graph.ReferencesShown;
            // `QImage` equality compares every pixel, so even a one-pixel difference between the
            // redraw and the fresh drawing fails here.
            EXPECT_TRUE(incremental == draw(fresh.graph))
                << change.what << (cartesian ? " (Cartesian)" : " (polar)");
        }
    }
}

/*
 * Carries out `orbitscan render`. It first checks the picture format from the output name, then
 * reads the antenna and sets up the program's fonts. Next it builds a Picture: a graph control of
 * the requested size with the antenna in its slot among empty ones. The picture is then written
 * through an atomic file write. Each failing step reports on standard error and returns 1; a
 * missing font only warns, and the rendering goes on.
 */
#include "RenderCommand.h"

#include "AntennaInput.h"
#include "ConsoleMessages.h"
#include "antenna/AtomicFile.h"
#include "graph/Tkwgant.h"
#include "graph/ViewPicture.h"
#include "platform/ProgramFonts.h"

#include <QFileInfo>
#include <QPainter>

namespace {

// Cartesian is returned after the switch, so any value the switch does not name also reads as
// "Cartesian".
QString ViewName(TRenderView view) {
    switch (view) {
    case TRenderView::Polar:
        return QStringLiteral("2D polar");
    case TRenderView::EH:
        return QStringLiteral("E/H");
    case TRenderView::ThreeD:
        return QStringLiteral("3D");
    case TRenderView::Cartesian:
        break;
    }
    return QStringLiteral("Cartesian");
}

// The program's seven slots: the opened antenna in its own, the others empty.
class ProgramSlots {
public:
    // Slots run from 1 to SlotCount, and each empty antenna is reset with its own slot number. The
    // chosen slot holds a pointer to the caller's antenna, which must outlive this object.
    ProgramSlots(TAntenna& antenna, int slot) {
        for (int s = 1; s <= SlotCount; ++s) {
            empty_[s].Reset(nullptr, QString(), s);
            slots_[s] = s == slot ? &antenna : &empty_[s];
        }
    }
    const OneBasedArray<TAntenna*, SlotCount>& Slots() const { return slots_; }

private:
    OneBasedArray<TAntenna, SlotCount> empty_;
    OneBasedArray<TAntenna*, SlotCount> slots_;
};

class Picture {
public:
    // request_ keeps a reference, so the request must outlive the Picture. The graph is sized and
    // its view set up before any drawing.
    Picture(const TRenderRequest& request, const OpenedAntenna& opened)
        : request_(request), slots_(*opened.antenna, opened.slot), slot_(opened.slot) {
        graph_.resize(request.size, request.size);
        graph_.InitView();
        graph_.PatternMarksShown = request.marks;
    }

    // The graph's own image drawn as on screen for PNG; the same drawing
    // calls on the device for SVG and PDF.
    bool Write(QIODevice& file, TPictureFormat format) {
        // The same drawing closure is handed to WriteViewPicture for every format.
        const auto draw = [this](QPainter& canvas) {
            DrawSlotView(graph_, canvas, static_cast<int>(request_.view), slots_.Slots(), slot_);
        };
        // For PNG the view is also drawn onto the graph's bitmap canvas first, and Paint is then
        // called on the graph.
        if (format == TPictureFormat::Png) {
            draw(graph_.BitmapCanvas());
            graph_.Paint();
        }
        return WriteViewPicture(file, format, graph_, Title(), draw);
    }

private:
    QString Title() const {
        // Only the file name enters the title, its folder left out: "dipole.ant, 2D polar view".
        return QStringLiteral("%1, %2 view")
            .arg(QFileInfo(request_.input).fileName(), ViewName(request_.view));
    }

    const TRenderRequest& request_;
    ProgramSlots slots_;
    int slot_;
    TGraphAnt graph_;
};

} // namespace

int RunRender(const TRenderRequest& request, MessagesToStandardError& messages) {
    const TPictureFormat format = PictureFormatOf(request.output);
    if (format == TPictureFormat::Unknown) {
        ReportError(QStringLiteral("%1: cannot tell the picture format: the name must end in "
                                   ".png, .svg or .pdf")
                        .arg(request.output));
        return 1;
    }
    const std::optional<OpenedAntenna> opened = ReadAntennaFile(request.input, messages);
    if (!opened)
        return 1;
    UseProgramFonts();
    // A missing font only warns; the picture is still drawn.
    if (ProgramFontFamily().isEmpty())
        ReportError(QStringLiteral("no font of the program found (install fonts-liberation2 or "
                                   "fonts-dejavu-core): texts may show as empty boxes"));
    Picture picture(request, *opened);
    // The Picture's Write result decides success, so a drawing that fails counts like a file that
    // cannot be written.
    const bool written = WriteFileAtomically(
        request.output, [&](QIODevice& file) { return picture.Write(file, format); });
    if (!written) {
        ReportError(QStringLiteral("%1: cannot be written").arg(request.output));
        return 1;
    }
    return 0;
}

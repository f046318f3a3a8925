#include "Main.h"

#include "graph/Tkwgant.h"
#include "main/GrownLayout.h"
#include "main/WindowPlacement.h"
#include "settings/Config.h"

#include <QFrame>
#include <QGroupBox>
#include <QAction>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>

namespace {

// The area of the screens together: a stored place is fitted into the
// screen it lies on, or the primary one when it lies on none.
QRect AvailableAreaFor(const QRect& stored) {
    if (const QScreen* screen = QGuiApplication::screenAt(stored.center()))
        return screen->availableGeometry();
    if (const QScreen* primary = QGuiApplication::primaryScreen())
        return primary->availableGeometry();
    return {};
}

} // namespace

void TFrm_Main::GrowWorkArea() {
    // Full-screen input data keeps its own places; the 3D drawing under way
    // owns the graph's image, and the layout follows when it ends.
    if (!laidOut_ || Mnu_FullScreen->isChecked())
        return;
    const TGrownLayout grown = GrowLayout(minimumSize(), size(), DesignedGraphSize);
    const int shift = grown.PanelShift;
    for (QWidget* panel : {static_cast<QWidget*>(Pan_Daq), static_cast<QWidget*>(GrpDataFiles),
                           static_cast<QWidget*>(Pan_Cursor)})
        panel->move(DesignedPanelLeft + shift, panel->y());
    if (Drawing3D || GraphAnt1->width() == grown.GraphSize)
        return;
    PlaceGraphControls(grown.GraphSize);
    GraphAnt1->FitView();
    RedrawGraph();
}

void TFrm_Main::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    GrowWorkArea();
}

void TFrm_Main::RestoreWindowPlacement() {
    const std::optional<TWindowPlacement> placement = ParsePlacement(StoredPlacement);
    if (!placement)
        return;
    setGeometry(
        FitPlacement(placement->Geometry, minimumSize(), AvailableAreaFor(placement->Geometry)));
    if (placement->Maximized)
        showMaximized();
}

void TFrm_Main::SaveWindowPlacement() {
    const TWindowPlacement placement{normalGeometry(), isMaximized()};
    const QString text = PlacementText(placement);
    // A window left as designed, where it starts, writes nothing.
    const bool designed = StoredPlacement.isEmpty() && !placement.Maximized &&
                          size() == minimumSize() && pos() == QPoint(0, 0);
    if (designed || text == StoredPlacement)
        return;
    if (WriteIniString(QString::fromLatin1(WindowSection), QString::fromLatin1(WindowPlacementKey),
                       text))
        StoredPlacement = text;
}

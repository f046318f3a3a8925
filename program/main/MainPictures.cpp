#include "Main.h"

#include "antenna/AtomicFile.h"
#include "graph/Tkwgant.h"
#include "graph/ViewPicture.h"
#include "platform/MessageBox.h"
#include "platform/Textes.h"
#include "settings/Config.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFileInfo>
#include <QMimeData>

namespace {

// The extensions of the Save Picture filters, in their order.
const char* const PictureExtensions[] = {"png", "svg", "pdf"};

} // namespace

void TFrm_Main::ConnectPictureCommands() {
    connect(Mnu_Undo, &QAction::triggered, this, &TFrm_Main::Mnu_UndoClick);
    connect(Mnu_CopyGraph, &QAction::triggered, this, &TFrm_Main::Mnu_CopyGraphClick);
    connect(Mnu_SavePicture, &QAction::triggered, this, &TFrm_Main::Mnu_SavePictureClick);
    connect(Mnu_Legend, &QAction::triggered, this, &TFrm_Main::Mnu_LegendClick);
}

void TFrm_Main::Mnu_CopyGraphClick() {
    auto* data = new QMimeData;
    data->setImageData(GraphAnt1->Bitmap);
    // The 3D view goes as the image alone: drawing its surface again for SVG
    // would take as long as the view itself.
    if (ViewMode != 3) {
        QBuffer svg;
        svg.open(QIODevice::WriteOnly);
        if (WriteViewPicture(svg, TPictureFormat::Svg, *GraphAnt1, QStringLiteral("ORBITSCAN"),
                             [this](QPainter& canvas) {
                                 DrawSlotView(*GraphAnt1, canvas, ViewMode, Slots, SelectedSlot);
                             }))
            data->setData(QStringLiteral("image/svg+xml"), svg.data());
        // The SVG drawing went through the graph's image: the view is shown again.
        RedrawGraph();
    }
    QApplication::clipboard()->setMimeData(data);
}

void TFrm_Main::Mnu_SavePictureClick() {
    FileDialogRequest request;
    request.save = true;
    request.title = Text(644);
    request.filter = Text(645);
    request.fileName =
        QFileInfo(Slots[SelectedSlot]->FileName).completeBaseName() + QStringLiteral(".png");
    request.defaultSuffix = QStringLiteral("png");
    QString fileName = RunBrowsingDialog(request);
    if (fileName.isEmpty())
        return;
    // A name without a picture extension takes the one of the chosen filter.
    if (PictureFormatOf(fileName) == TPictureFormat::Unknown) {
        const int index = qBound(0, request.filterIndex, 2);
        fileName += QLatin1Char('.') + QLatin1String(PictureExtensions[index]);
    }
    const TPictureFormat format = PictureFormatOf(fileName);
    const QString title =
        QStringLiteral("%1, ORBITSCAN").arg(QFileInfo(Slots[SelectedSlot]->FileName).fileName());
    const bool written = WriteFileAtomically(fileName, [&](QIODevice& file) {
        return WriteViewPicture(file, format, *GraphAnt1, title, [this](QPainter& canvas) {
            DrawSlotView(*GraphAnt1, canvas, ViewMode, Slots, SelectedSlot);
        });
    });
    if (format != TPictureFormat::Png)
        RedrawGraph();
    if (!written)
        MessageBox(Text(646).arg(fileName), Text(250), MB_OK | MB_ICONERROR);
}

void TFrm_Main::Mnu_LegendClick() {
    const bool shown = Mnu_Legend->isChecked();
    GraphAnt1->LegendShown = shown;
    RedrawGraph();
    WriteIniString(QStringLiteral("PREFERENCES"), QString::fromLatin1(LegendKey),
                   shown ? QStringLiteral("Shown") : QStringLiteral("Hidden"));
}

#include "Metrics.h"

#include "Main.h"
#include "MetricsReference.h"
#include "MetricsSpread.h"
#include "analysis/PatternMetrics.h"
#include "antenna/Antenna.h"
#include "graph/IntegralDirectivity.h"
#include "platform/NamedControl.h"
#include "platform/ScreenFacts.h"
#include "platform/Textes.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>

#include <algorithm>
#include <iterator>

namespace {

// Text numbers of the rows: seven figures of each plane, then the five
// directivity estimates of an E/H folder (Kraus, Tai and Pereira, McDonald,
// Pozar, the integral), then the repeatability of averaged planes, then the
// rows of the references (MetricsReference.h).
constexpr int RowTexts[] = {88,  89,  90,  91,  92,  93,  94,  95,  96,  511, 512, 97,
                            577, 578, 579, 580, 563, 564, 565, 566, 567, 568, 569};
constexpr int PlaneRows = 7;
constexpr int EstimateCount = 5;
constexpr int SpreadRow = PlaneRows + EstimateCount;
constexpr int SpreadRowCount = 4;
constexpr int ReferenceRow = SpreadRow + SpreadRowCount;
constexpr int RowCount = static_cast<int>(std::size(RowTexts));
static_assert(RowCount == ReferenceRow + ReferenceRowCount);
// The narrowest figure column: room for "> 180.0".
constexpr int FigureColumnWidth = 52;

// A figure's cell: its value, or in grey italics why it does not apply.
QTableWidgetItem* Cell(const PatternFigure& figure) {
    const bool applies = figure.kind != PatternFigure::Kind::None;
    auto* item =
        new QTableWidgetItem(applies ? PatternFigureText(figure) : FigureReasonText(figure.reason));
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment((applies ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    if (!applies) {
        QFont font = item->font();
        font.setItalic(true);
        item->setFont(font);
        item->setForeground(QColor(Qt::darkGray));
    }
    return item;
}

} // namespace

TFrm_Metrics::TFrm_Metrics(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Frm_Metrics"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(700, 300);
    Grd_Metrics = NamedControl<QTableWidget>(this, QStringLiteral("Grd_Metrics"), 8, 8, 684, 248);
    Grd_Metrics->setRowCount(RowCount);
    Grd_Metrics->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grd_Metrics->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Room for the longest row name of every language at large fonts, and
    // beside it eight plane columns.
    Grd_Metrics->verticalHeader()->setFixedWidth(250);
    Grd_Metrics->horizontalHeader()->setDefaultSectionSize(FigureColumnWidth);
    Btn_Copy = NamedControl<QPushButton>(this, QStringLiteral("Btn_Copy"), 536, 266, 75, 25);
    Btn_Ok = NamedControl<QPushButton>(this, QStringLiteral("Btn_Ok"), 617, 266, 75, 25);
    Btn_Ok->setDefault(true);
    RefreshCaptions();

    connect(Btn_Ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(Btn_Copy, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(TabSeparatedText()); });
}

void TFrm_Metrics::RefreshCaptions() {
    setWindowTitle(Text(87));
    Btn_Copy->setText(Text(98));
    Btn_Ok->setText(Text(148));
    QStringList rows;
    for (int text : RowTexts)
        rows << Text(text);
    Grd_Metrics->setVerticalHeaderLabels(rows);
}

void TFrm_Metrics::ShowFolder(const TAntenna* antenna, int slot) {
    RefreshCaptions();
    Grd_Metrics->clearSpans();
    const int planes = antenna ? UsedPlaneCount(slot) : 0;
    const bool eh = planes == 2;
    Grd_Metrics->setColumnCount(planes);
    QStringList headers;
    for (int n = 1; n <= planes; ++n) {
        headers << (eh ? QString(n == 1 ? QLatin1Char('E') : QLatin1Char('H'))
                       : QString::number(n));
        const PlaneMetrics m = MeasurePlane(antenna->Plans[n]);
        const PatternFigure figures[PlaneRows] = {
            m.halfPowerWidth,  m.tenDbWidth,  m.firstNullWidth, m.firstSideLobe,
            m.highestSideLobe, m.frontToBack, m.frontToRear};
        for (int row = 0; row < PlaneRows; ++row)
            Grd_Metrics->setItem(row, n - 1, Cell(figures[row]));
    }
    Grd_Metrics->setHorizontalHeaderLabels(headers);
    for (int row = PlaneRows; row < SpreadRow; ++row)
        Grd_Metrics->setRowHidden(row, !eh);
    ShowSpreadRows(antenna, planes);
    ShowReferenceRows(*Grd_Metrics, antenna, planes, ReferenceRow, Cell);
    if (eh) {
        const FolderDirectivity d = DirectivityEstimates(antenna->Plans[1], antenna->Plans[2]);
        const PatternFigure estimates[EstimateCount] = {d.kraus, d.taiPereira, d.mcDonald, d.pozar,
                                                        d.integral};
        for (int i = 0; i < EstimateCount; ++i) {
            // A figure of the folder, not of one plane: one cell over both columns.
            Grd_Metrics->setSpan(PlaneRows + i, 0, 1, 2);
            Grd_Metrics->setItem(PlaneRows + i, 0, Cell(estimates[i]));
        }
    }
    FitColumns(planes);
}

void TFrm_Metrics::FitColumns(int planes) {
    // Each column as wide as its longest reason, never narrower than a figure.
    // A reference's name, long with its parameters, widens its column at most
    // to the column's share of the table and wraps onto more lines beyond it,
    // so that every column stays in sight.
    const bool names = !Grd_Metrics->isRowHidden(ReferenceRow);
    Grd_Metrics->setRowHidden(ReferenceRow, true);
    Grd_Metrics->resizeColumnsToContents();
    Grd_Metrics->setRowHidden(ReferenceRow, !names);
    const int sight = Grd_Metrics->width() - 2 * Grd_Metrics->frameWidth() -
                      Grd_Metrics->verticalHeader()->width() -
                      style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, Grd_Metrics);
    const int share = sight / std::max(1, planes);
    // The item's text stands this far inside its cell on either side.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, Grd_Metrics) + 1;
    for (int c = 0; c < planes; ++c) {
        int width = std::max(FigureColumnWidth, Grd_Metrics->columnWidth(c));
        if (const QTableWidgetItem* name = Grd_Metrics->item(ReferenceRow, c); names && name) {
            const int whole =
                Grd_Metrics->fontMetrics().horizontalAdvance(name->text()) + 2 * margin;
            width = std::max(width, std::min(whole, share));
        }
        Grd_Metrics->setColumnWidth(c, width);
    }
}

void TFrm_Metrics::ShowSpreadRows(const TAntenna* antenna, int planes) {
    bool any = false;
    for (int n = 1; n <= planes; ++n) {
        const QStringList cells = SpreadCells(antenna->Plans[n]);
        any = any || !cells.isEmpty();
        for (int i = 0; i < SpreadRowCount; ++i) {
            auto* item = new QTableWidgetItem(cells.isEmpty() ? QStringLiteral("-") : cells[i]);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            Grd_Metrics->setItem(SpreadRow + i, n - 1, item);
        }
    }
    for (int row = SpreadRow; row < ReferenceRow; ++row)
        Grd_Metrics->setRowHidden(row, !any);
}

QString TFrm_Metrics::TabSeparatedText() const {
    QStringList header{QString()};
    for (int c = 0; c < Grd_Metrics->columnCount(); ++c)
        header << Grd_Metrics->horizontalHeaderItem(c)->text();
    QStringList lines{header.join(QLatin1Char('\t'))};
    for (int row = 0; row < RowCount; ++row) {
        if (Grd_Metrics->isRowHidden(row))
            continue;
        QStringList cells{Grd_Metrics->verticalHeaderItem(row)->text()};
        const int columns = Grd_Metrics->columnSpan(row, 0) > 1 ? 1 : Grd_Metrics->columnCount();
        for (int c = 0; c < columns; ++c) {
            const QTableWidgetItem* item = Grd_Metrics->item(row, c);
            cells << (item ? item->text() : QString());
        }
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void TFrm_Metrics::showEvent(QShowEvent* event) {
    CentreOnScreen(*this);
    QDialog::showEvent(event);
}

void TFrm_Main::Mnu_MetricsClick() {
    if (!Frm_Metrics)
        Frm_Metrics = new TFrm_Metrics(this);
    Frm_Metrics->ShowFolder(Slots[SelectedSlot], SelectedSlot);
    Frm_Metrics->show();
    Frm_Metrics->raise();
}

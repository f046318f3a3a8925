/*
 * Draws the page header, the folder line, the measurement table with its heading band and, below
 * it, the directivity, figures, reference and gain tables of TPrintJob. Positions are layout
 * units, turned into device units by TPageLayout. The text font is reset before measuring, because
 * centring and the table width depend on its metrics. The measurement table is drawn in one pass,
 * with y counting its lines. The tables after it run on a TPageFlow whose page break first draws
 * the header of the page it leaves; the last page gets its header at the end.
 */
#include "LogoMark.h"
#include "PageFlow.h"
#include "PageSettings.h"
#include "Print.h"
#include "PrintDirectivity.h"
#include "PrintDocument.h"
#include "PrintFigures.h"
#include "PrintGain.h"
#include "PrintHost.h"
#include "PrintReference.h"
#include "PrintTable.h"
#include "antenna/DateTimeText.h"
#include "graph/GraphText.h"
#include "platform/Rounding.h"
#include "platform/Textes.h"

#include <QFont>
#include <QFontMetrics>
#include <QLocale>
#include <QPagedPaintDevice>

namespace {

// The logo stands where a 36-point letter of a logo font would.
constexpr int LogoPoints = 36;

// The title is one line on paper: each line break typed into it reads as a space.
QString OneLineTitle(const QString& title) {
    QString line = title;
    // Replacing the pair first turns a CR LF break into one space rather than two.
    line.replace(QLatin1String("\r\n"), QLatin1String(" "));
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return line;
}

} // namespace

void TPrintJob::UseTextFont() {
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(8);
    canvas_.setFont(font);
    canvas_.setPen(Qt::black);
    canvas_.setBrush(Qt::NoBrush);
}

int TPrintJob::HeaderLineHeight() {
    // Sets the text font as a side effect, so later metrics on the canvas use it.
    UseTextFont();
    return canvas_.fontMetrics().lineSpacing();
}

void TPrintJob::DrawText(int x, int y, const QString& text) {
    DrawTextAt(canvas_, x, y, text);
}

void TPrintJob::DrawLine(int x1, int y1, int x2, int y2, int penWidth) {
    canvas_.setPen(QPen(Qt::black, penWidth));
    canvas_.drawLine(x1, y1, x2, y2);
}

int TPrintJob::CenterTextX(const QString& text, int left, int right) {
    return CenteredX(canvas_.fontMetrics().horizontalAdvance(text), left, right);
}

int TPrintJob::TableWidth() {
    // The width grows with the width of the last heading text in the current font, so UseTextFont
    // must have run first.
    return layout_.TableWidth(canvas_.fontMetrics().horizontalAdvance(Text(164)));
}

void TPrintJob::PrintPageHeader() {
    // Once the document is aborted, no header is drawn.
    if (!Continue())
        return;
    UseTextFont();
    const QFontMetrics metrics = canvas_.fontMetrics();
    const QLocale locale;
    if (PageSettings.PrintDate) {
        const QString date = locale.toString(printedAt_.date(), QLocale::ShortFormat);
        DrawText(layout_.DateX(metrics.horizontalAdvance(date)), layout_.DateTimeY(), date);
    }
    if (PageSettings.PrintTime) {
        const QString time = locale.toString(
            printedAt_.time(), LongTimeFormatWithoutZone(locale.timeFormat(QLocale::LongFormat)));
        DrawText(layout_.TimeX(), layout_.DateTimeY(), time);
    }
    const QString title = OneLineTitle(PrintedTitle(PageSettings, SelectedFolder()));
    DrawText(layout_.TitleX(metrics.horizontalAdvance(title)), layout_.TitleY(), title);

    // The maker's logo is drawn, not taken from a font: no logo font exists
    // on most systems, and a substituted letter must never show.
    const int side = Round(device_.logicalDpiY() * LogoPoints / 72.0);
    DrawLogoMark(canvas_, QRectF(layout_.LogoX(), 0, side, side));
    // Restores the text font, pen and brush for whatever is drawn after the header.
    UseTextFont();
}

void TPrintJob::PrintFolderLine() {
    const int lineHeight = HeaderLineHeight();
    const QString line = FolderLine(SelectedFolder());
    DrawText(layout_.TitleX(canvas_.fontMetrics().horizontalAdvance(line)),
             layout_.FolderLineY(lineHeight), line);
}

void TPrintJob::PrintTableHeader() {
    UseTextFont();
    const TPageLayout& l = layout_;
    const double u = l.Unit();
    const int right = l.At(132) + TableWidth();
    const int top = l.At(100);
    const int h = Round(49 * u);
    // The middle rule halves the band: with a unit of 2, h is 98 and middle is Round(200 + 49) =
    // 249.
    const int middle = Round(100 * u + h / 2.0);

    // Its right end adds 145 units, rounded on their own, to 397, ending about where the 542 rule
    // stands.
    DrawLine(l.At(397), middle, Round(397 * u + Round(145 * u)), middle, 1);
    for (const double x : {332.0, 397.0, 542.0})
        DrawLine(l.At(x), top, l.At(x), top + h, 1);
    DrawLine(l.At(469.5), middle, l.At(469.5), top + h, 1);

    canvas_.setPen(Qt::black);
    const auto centred = [&](int text, int left, int rightEdge, double y) {
        DrawText(CenterTextX(Text(text), left, rightEdge), l.At(y), Text(text));
    };
    DrawText(l.At(242), l.At(107), Text(157));
    centred(158, l.At(332), l.At(397), 107);
    centred(159, l.At(332), l.At(397), 125);
    centred(160, l.At(397), l.At(542), 107);
    centred(161, l.At(397), l.At(469.5), 131);
    centred(162, l.At(469.5), l.At(542), 131);
    centred(163, l.At(542), right, 107);
    centred(164, l.At(542), right, 125);
}

void TPrintJob::PrintDataPage() {
    if (!Continue())
        return;
    UseTextFont();
    PrintTableHeader();
    const TPageLayout& l = layout_;
    const int left = l.At(132);
    const int right = left + TableWidth();
    const double columns[] = {332, 397, 469.5, 542};

    // y counts in layout units: the first block starts at 154.
    int y = 154;
    for (const TPrintedAntennaBlock& block : MeasurementTable(host_.PrintSlots())) {
        if (!Continue())
            return;
        const int y0 = y;
        // Each block opens with a thick rule 5 units above its name and a thin one under the name
        // line.
        DrawLine(left, l.At(y0 - 5), right, l.At(y0 - 5), 4);
        DrawLine(left, l.At(y0 + 12), right, l.At(y0 + 12), 1);
        canvas_.setPen(Qt::black);
        DrawText(l.At(152), l.At(y0), block.Name);
        DrawText(l.At(242), l.At(y0), block.AntennaType);
        // The plane word shares its line with the first plane row, since each row first moves y
        // down by 17.
        DrawText(l.At(176), l.At(y0 + 17), block.PlaneWord);
        for (const TPrintedPlaneRow& row : block.Rows) {
            y += 17;
            const int top = l.At(y);
            DrawText(l.At(218), top, row.Label);
            DrawText(CenterTextX(row.Attenuation, l.At(332), l.At(397)), top, row.Attenuation);
            DrawText(CenterTextX(row.MSL, l.At(397), l.At(469.5)), top, row.MSL);
            DrawText(CenterTextX(row.MSP, l.At(469.5), l.At(542)), top, row.MSP);
            DrawText(CenterTextX(row.Beamwidth, l.At(542), right), top, row.Beamwidth);
        }
        // Moves y to the next block's start. A block of two rows starting at 154 has its rows at
        // 171 and 188, and the next block starts at 205.
        y += 17;
        for (const double x : columns)
            DrawLine(l.At(x), l.At(y0 + 12), l.At(x), l.At(y - 5), 1);
    }

    // The frame round the heading band and every block.
    canvas_.setPen(QPen(Qt::black, 4));
    canvas_.setBrush(Qt::NoBrush);
    // A QRect built from two points includes both corners, so one is taken off each to end the
    // frame on right and on the last block's foot.
    canvas_.drawRect(QRect(QPoint(left, l.At(100)), QPoint(right - 1, l.At(y - 5) - 1)));
    // The tables under it go on over further pages, each with the page
    // header, when they reach the date and time line.
    TPageFlow flow(l.At(y + 12), l.At(100), l.DateTimeY(), [this] {
        // Calling PrintPageHeader before NewPage draws the header on the page being left.
        PrintPageHeader();
        NewPage();
    });
    PrintDirectivityTable(canvas_, l, left, right, flow, DirectivityTable(host_.PrintSlots()));
    if (PageSettings.PrintFigures) {
        flow.Down(l.At(12));
        PrintFiguresTable(canvas_, l, left, right, flow, FiguresTable(host_.PrintSlots()));
    }
    flow.Down(l.At(12));
    PrintReferenceTable(canvas_, l, left, right, flow, ReferenceTable(host_.PrintSlots()));
    PrintGainTable(canvas_, l, left, right, flow, GainTable(host_.PrintSlots()));
    // The header of the last page, drawn after all its content.
    PrintPageHeader();
}

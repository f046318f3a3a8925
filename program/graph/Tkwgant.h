#pragma once

#include "Angles.h"
#include "Cursor.h"
#include "GraphLegend.h"
#include "StillLayer.h"
#include "analysis/SpreadBand.h"
#include "antenna/OneBasedArray.h"
#include "antenna/PlaneColors.h"

#include <QFont>
#include <QImage>
#include <QPolygonF>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

class QPainter;
struct PatternMarks;
struct Point2;
struct Point3;
struct TWholeDegrees;
struct Surface3D;

// The pattern graph control. It keeps its whole picture in its own off-screen
// image (Bitmap); every drawing operation paints into that image, or, while
// printing, onto the painter it is given, and painting the widget only copies
// the image. The image holds the screen's device pixels (twice the control's
// size on a screen scaled twice) and carries that ratio, so drawing on it goes
// on in the control's own coordinates and shows crisp at any scale. The control
// holds no pattern data: the main window's redraw routines hand it each plane's
// samples.
class TGraphAnt : public QWidget {
    Q_OBJECT
public:
    explicit TGraphAnt(QWidget* owner = nullptr);
    ~TGraphAnt() override;

    bool PrintMode = false;
    std::int32_t SpokeStep = 30;  // degrees between polar spokes
    std::int32_t RingStep = 5;    // dB between polar rings
    bool ColourPrint = false;     // printed traces keep their colours
    std::int32_t RotSign = -1;    // +1 clockwise, -1 counter-clockwise
    std::int32_t ZeroAngle = 270; // screen angle of the 0 degree direction
    float Radius = 0.0f;          // pixels from the centre to the 0 dB circle
    std::int32_t CentreX = 0;
    std::int32_t CentreY = 0;
    float Elevation = 45.0f; // viewing angles of the E/H and 3D views, degrees
    float Azimuth = 45.0f;
    float ElevationRad;
    float AzimuthRad;
    float ViewVector[3]; // unit view direction of the 3D view
    QImage Bitmap;
    std::int32_t Step3D = 10; // grid step of the 3D surface: 5, 10 or 20 degrees
    std::int32_t MarkerX = 0;
    std::int32_t MarkerY = 0;
    bool MarkerShown = false;
    std::int32_t DrawMode3D = 2; // 1 lines, 2 surfaces
    OneBasedArray<TCursor*, 2> Cursors;
    bool Cancel3D = false;
    float LastDirectivity = 0.0f;        // dBi
    bool LastDirectivityAtLeast = false; // LastDirectivity is a lower bound
    int PageWidth = 0;                   // printer page width in device pixels, while PrintMode
    // The pattern marks are drawn over the 2D polar and Cartesian views.
    bool PatternMarksShown = false;
    // The band shaded behind an averaged plane's trace in those views.
    TSpreadBand SpreadBand = TSpreadBand::MinMax;
    // The planes' reference patterns are drawn over the views (ReferenceTraces.h).
    bool ReferencesShown = true;
    // The 2D polar and Cartesian views name their traces in a corner.
    bool LegendShown = false;
    // The kept picture of the 2D view's still part (StillLayer.h).
    TStillLayer StillLayer;
    // The screen legend's kept picture (GraphLegend.h).
    TLegendCache LegendCache;

    TZeroAt ZeroAt() const { return zeroAt_; }
    // Stores the value and sets ZeroAngle; the caller redraws.
    void SetZeroAt(TZeroAt value);
    TRotation Rotation() const { return rotation_; }
    // Stores the value and sets RotSign; the caller redraws.
    void SetRotation(TRotation value);

    // Geometry from the control's size, a cleared image of that size with the
    // polar grid, and both cursors at their start places.
    void InitView();
    // Geometry from the control's new size, keeping the cursors' angles and
    // the image's picture; the caller redraws.
    void FitView();
    // Fills the whole off-screen image with the background.
    void ClearView();
    // Shows the off-screen image at once.
    void Paint();
    // Frees the off-screen image and both cursors; the control draws nothing after.
    void FreeResources();
    // Switches between screen and printer geometry. pageWidth is the printer's
    // page width in device pixels; it and view matter only when print is true.
    void SetPrintMode(bool print, bool colourPrint, int dbStep, int degreeStep, int view,
                      int pageWidth);

    // Polar view, drawn with the given painter (the off-screen image's canvas
    // on screen, the printer's while printing).
    void DrawPolarGrid(QPainter& canvas);
    // One plane (360 samples in dB, index = pattern angle) as a closed outline.
    void DrawPolarPattern(QPainter& canvas, const float* samples, int penWidth, TColor colour);
    // The part of a plane between two pattern angles, both ends excluded.
    void DrawPolarArc(QPainter& canvas, const float* samples, int from, int to, TColor colour);
    // Radial line from the centre to the rim at a pattern angle, on the image.
    void DrawNeedle(TColor colour, float angle);
    // Rim marker just outside the 0 dB circle at a pattern angle.
    void SetMarker(float angle);
    void ClearMarker();
    void DrawMarker();

    // Sets the viewing angles (degrees) with their radians and ViewVector.
    void SetViewAngles(float elevation, float azimuth);
    // Projects points 0..n with the current viewing angles, relative to the
    // centre and not yet scaled.
    void ProjectPoints(const Point3* points, Point2* out, int n) const;

    // E/H view: the E plane as two petals in the x-y plane, the H plane as two
    // in the x-z plane, shaded from the view direction; ends with Paint.
    void DrawEHView(QPainter& canvas, const float* e, const float* h, bool eEmpty, bool hEmpty);
    // Projects a petal's 181 scene points and fills the polygon in the colour
    // with the current pen.
    void FillPetal(QPainter& canvas, const Point3 (&points)[181], int red, int green, int blue);

    // Cartesian view: axes, ticks and labels, and one plane as level against
    // angle from -180 to +180 degrees.
    void DrawCartesianAxes(QPainter& canvas);
    void DrawCartesianPattern(QPainter& canvas, const float* samples, TColor colour);

    // The marks of one plane in its colour (black on paper unless printing in
    // colour): a filled dot at each -3 dB crossing, an open one at each
    // -10 dB crossing, a dashed line through each first null, a diamond on
    // the highest side lobe with its level beside it (in the grid's colours),
    // and a dotted line towards the back. Over the polar view the lines run from the centre to the
    // rim, over the Cartesian view from the top of the chart to its bottom.
    void DrawPolarMarks(QPainter& canvas, const PatternMarks& marks, TColor colour);
    void DrawCartesianMarks(QPainter& canvas, const PatternMarks& marks, TColor colour);
    // The band between two levels per pattern angle (dB, 360 each), shaded
    // in a light tint of the plane's colour (grey on black-and-white paper).
    void DrawPolarBand(QPainter& canvas, const float* lower, const float* upper, TColor colour);
    void DrawCartesianBand(QPainter& canvas, const float* lower, const float* upper, TColor colour);

    // 3D view of the E and H cuts (360 levels each; msp is the E cut's
    // maximum): the surface drawn far to near while window messages run, then
    // the directivity label ("D: 8.7 dBi", "D: > 8.7 dBi" for a lower bound)
    // and Paint. Cancel3D abandons it and brings back the picture from before
    // with the previous directivity.
    void Draw3DView(QPainter& canvas, const float* e, const float* h, int msp);
    // Builds, sorts and draws the surface of two radius tables (0..333 scale)
    // at the grid step Step3D.
    void Render3DSurface(QPainter& canvas, const float* er, const float* hr);
    // The three bare axes, for an antenna with a missing plane.
    void Draw3DAxes(QPainter& canvas);
    // Paints one sorted entry of a surface: the filled face in Surfaces mode,
    // the black outline in Lines mode, for an axis segment and when printing.
    void Draw3DEntry(QPainter& canvas, const Surface3D& surface, int index);
    // Shows the off-screen image now, leaving its canvas open for more drawing.
    void RefreshScreen();

    // 0 when no cursor lies within 3 degrees of the pattern angle, else the
    // nearer cursor (2 on a tie). Angles are compared without wrapping at 360.
    int HitCursor(float angle) const;
    // Draws cursor 1 or 2 on the off-screen image.
    void DrawCursor(int index);

    // The painter of the off-screen image, opened on first use and kept open
    // until Paint, so that the routines drawing there share one canvas.
    QPainter& BitmapCanvas();
    // Font of the grid labels for the current mode.
    QFont GridFont() const;
    // Gives the off-screen image the control's size at the screen's device
    // pixel ratio, keeping its picture.
    void ResizeBitmap();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void EndCanvas();
    // An off-screen image of the control's size in device pixels.
    QImage NewBitmap() const;
    // Point of whole screen angle i for a sample of level dB: the 360 corners of
    // a polar trace, unrounded (ThinLines.h).
    QPointF TracePoint(int i, float level) const;
    QPointF TracePointOn(const TWholeDegrees& trig, int i, float level) const;
    // Pen of a trace: the printer's 4-pixel pen, or the screen pen of the
    // given width with the true-colour replacements.
    QPen TracePen(int screenWidth, TColor colour) const;
    // A trace through its corners. Thin traces on the off-screen image are
    // drawn straight into it; every other trace goes through the painter.
    // Every trace is clipped to what the canvas shows before it is drawn.
    void DrawTrace(QPainter& canvas, const QPolygonF& points, bool closed, const QPen& pen);
    // The marks' figures at the places where a transform puts a pattern
    // point and draws a line across the plot at a pattern angle.
    void DrawMarks(QPainter& canvas, const PatternMarks& marks, TColor colour,
                   const std::function<QPointF(double angle, double level)>& place,
                   const std::function<QLineF(double angle)>& across);

    TZeroAt zeroAt_ = cTop;
    TRotation rotation_ = cCounterClockwise;
    std::unique_ptr<QPainter> canvas_;
};

/*
 * Draws the 3D pattern view. Draw3DView copies the E and H levels and the current bitmap, and
 * turns the levels into radii. Render3DSurface builds a surface from those radii and paints it
 * face by face through Draw3DEntry. While it paints, it refreshes the screen and runs window
 * messages, so a cancel can stop it part way. A cancel puts the saved picture back; a finished
 * surface gets axis labels and a new directivity figure. SetViewAngles must come first, because
 * projection and shading read the radian angles and view vector it stores.
 */
#include "Tkwgant.h"

#include "AxisLabels3D.h"
#include "EHScene.h"
#include "GraphText.h"
#include "IntegralDirectivity.h"
#include "Surface3D.h"
#include "platform/Rounding.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPainter>

#include <algorithm>

namespace {

// The surface is drawn face by face into the off-screen image; the screen is
// refreshed and window messages run (the Cancel button among them) at most
// once per frame of this length, and after the first face.
constexpr qint64 FrameMs = 16;

} // namespace

// Keeps degrees, radians and the view vector in step; projection and face shading read only the
// radian and vector forms.
void TGraphAnt::SetViewAngles(float elevation, float azimuth) {
    Elevation = elevation;
    Azimuth = azimuth;
    ElevationRad = static_cast<float>(Radians(elevation));
    AzimuthRad = static_cast<float>(Radians(azimuth));
    ViewVectorOf(ElevationRad, AzimuthRad, ViewVector);
}

void TGraphAnt::ProjectPoints(const Point3* points, Point2* out, int n) const {
    ::ProjectPoints(points, out, n, ElevationRad, AzimuthRad);
}

void TGraphAnt::RefreshScreen() {
    repaint();
}

void TGraphAnt::Draw3DView(QPainter& canvas, const float* e, const float* h, int msp) {
    // Window messages run during the drawing and may change the planes: the
    // drawing works on copies of their levels.
    float eLevels[AngleCount];
    float hLevels[AngleCount];
    std::copy(e, e + AngleCount, eLevels);
    std::copy(h, h + AngleCount, hLevels);
    // Taken before any face is drawn, so a cancel can restore exactly the earlier picture.
    const QImage snapshot = Bitmap.copy();
    canvas.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Text scale is 1 on screen; when printing it is PageWidth * 6.5 / 4800, e.g. a 4800-wide page
    // gives 6.5.
    const double t = PrintMode ? PageWidth * (1.0 / 4800) * 6.5 : 1.0;

    float er[360];
    float hr[360];
    SceneRadii(eLevels, false, er);
    SceneRadii(hLevels, false, hr);
    // May run window messages, which can set Cancel3D part way through.
    Render3DSurface(canvas, er, hr);

    if (Cancel3D) {
        // Source mode replaces the pixels with the snapshot instead of blending over the
        // half-drawn surface.
        canvas.setCompositionMode(QPainter::CompositionMode_Source);
        canvas.drawImage(0, 0, snapshot);
        canvas.setCompositionMode(QPainter::CompositionMode_SourceOver);
    } else {
        // The labels go with a finished surface; a cancel brings back the
        // picture from before as it was.
        DrawAxisLabels3D(*this, canvas, 33 * 7 * (PrintMode ? Round(PageWidth * (1.0 / 380)) : 1));
        const PatternFigure d = CutsDirectivity(eLevels, hLevels, msp);
        LastDirectivity = static_cast<float>(d.value);
        LastDirectivityAtLeast = d.kind == PatternFigure::Kind::AtLeast;
    }
    // After a cancel this shows the figure of the last finished drawing, not one for the current
    // levels.
    const PatternFigure shown = LastDirectivityAtLeast ? PatternFigure::AtLeast(LastDirectivity)
                                                       : PatternFigure::Exact(LastDirectivity);

    canvas.setPen(Qt::black);
    canvas.setBrush(Qt::NoBrush);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSize(8);
    canvas.setFont(font);
    DrawTextAt(canvas, Round(4 * t), Round(4 * t), QStringLiteral("D: "));
    font.setBold(true);
    canvas.setFont(font);
    DrawTextAt(canvas, Round(20 * t), Round(4 * t),
               PatternFigureText(shown) + QStringLiteral(" dBi"));
    font.setBold(false);
    canvas.setFont(font);

    // Cleared so the next drawing is not stopped at once.
    Cancel3D = false;
    Paint();
}

void TGraphAnt::Render3DSurface(QPainter& canvas, const float* er, const float* hr) {
    int scale = 1;
    if (PrintMode) {
        // E.g. a 3800-wide page gives a scale of 10.
        scale = Round(PageWidth * (1.0 / 380));
    } else {
        // On screen the view is emptied and shown before the faces come in; printing draws onto
        // the page as it is.
        ClearView();
        RefreshScreen();
    }
    SurfaceScene scene;
    scene.er = er;
    scene.hr = hr;
    scene.radius = Radius;
    scene.scale = scale;
    scene.elevationRad = ElevationRad;
    scene.azimuthRad = AzimuthRad;
    std::copy(std::begin(ViewVector), std::end(ViewVector), scene.viewVector);
    scene.step = Step3D;
    const Surface3D surface = BuildSurface(scene);

    const int limit = SurfaceDrawLimit(surface.layout);
    QElapsedTimer sinceFrame;
    for (int i = 0; i < limit && !Cancel3D; ++i) {
        Draw3DEntry(canvas, surface, i);
        // The timer starts invalid, so the first face always triggers a refresh; after that, the
        // refresh comes only once 16 ms have passed. processEvents is where Cancel3D can be set,
        // and the loop condition reads it before the next face.
        if (!sinceFrame.isValid() || sinceFrame.hasExpired(FrameMs)) {
            RefreshScreen();
            QCoreApplication::processEvents();
            sinceFrame.start();
        }
    }
}

void TGraphAnt::Draw3DEntry(QPainter& canvas, const Surface3D& surface, int index) {
    const SurfaceFace& face = surface.faces[index];
    const int corners[4] = {face.a, face.b, face.c, face.d};
    QPoint q[4];
    for (int k = 0; k < 4; ++k) {
        // Projected points are offsets from the centre, so CentreX and CentreY are added before
        // rounding.
        const Point2& p = surface.projected[corners[k]];
        q[k] = QPoint(Round(CentreX + p.x), Round(CentreY + p.y));
    }
    // Mode 2 fills each face: white when printing, on screen shaded by how the face turns to the
    // view vector.
    if (DrawMode3D == 2) {
        QColor fill = Qt::white;
        if (!PrintMode) {
            const Rgb shade = ScreenFaceColour(FaceDot(surface, face, ViewVector));
            fill = QColor(shade.red, shade.green, shade.blue);
        }
        canvas.setPen(QPen(fill, 1));
        canvas.setBrush(fill);
        canvas.drawPolygon(q, 4);
    }
    // Outlines in mode 1, on axis segment entries, and always when printing, so printed faces come
    // out white with black edges.
    if (DrawMode3D == 1 || surface.keys[index].kind == AxisSegmentEntry || PrintMode) {
        canvas.setPen(QPen(Qt::black, 1));
        canvas.setBrush(Qt::NoBrush);
        canvas.drawPolygon(q, 4);
    }
}

void TGraphAnt::Draw3DAxes(QPainter& canvas) {
    ClearView();
    Point3 ends[6];
    EHAxisPoints(1.0f, ends);
    Point2 projected[6];
    ProjectPoints(ends, projected, 5);
    QPoint p[6];
    for (int k = 0; k < 6; ++k)
        p[k] = QPoint(Round(projected[k].x + CentreX), Round(projected[k].y + CentreY));
    canvas.setCompositionMode(QPainter::CompositionMode_SourceOver);
    canvas.setPen(QPen(Qt::black, 1));
    // Endpoints pair up as (0,1), (2,3) and (4,5), giving three axis lines.
    for (int k = 0; k < 6; k += 2)
        canvas.drawLine(p[k], p[k + 1]);
    DrawAxisLabels3D(*this, canvas, 233);
    Paint();
}

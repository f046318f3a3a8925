#pragma once

#include "FolderFixture.h"

#include "graph/Angles.h"

#include <QMouseEvent>
#include <QTest>

#include <cmath>

// The main window driven with the mouse on its graph control, at points
// computed from the graph's polar geometry.
class GraphMouseFixture : public FolderFixture {
protected:
    // Exact antenna angle (not rounded) of a window point of the graph.
    double ExactAngle(QPoint p) {
        const TGraphAnt& g = *Window().GraphAnt1;
        const double screen = VectorAngle(p.x() - g.CentreX, p.y() - g.CentreY);
        return std::fmod((screen - g.ZeroAngle) * g.RotSign + 720.0, 360.0);
    }

    // The graph point nearest to a pattern angle among those about `radius`
    // pixels from the centre, so that sub-degree steps land where meant.
    QPoint PointAt(double angle, double radius) {
        const TGraphAnt& g = *Window().GraphAnt1;
        const double a = (g.ZeroAngle + g.RotSign * angle) * M_PI / 180.0;
        QPoint best;
        double bestError = 1e9;
        for (double r = radius - 3; r <= radius + 3; r += 0.25) {
            const QPoint p(qRound(g.CentreX + r * std::cos(a)),
                           qRound(g.CentreY + r * std::sin(a)));
            double error = std::fabs(ExactAngle(p) - std::fmod(angle + 360.0, 360.0));
            error = std::min(error, 360.0 - error);
            if (error < bestError) {
                bestError = error;
                best = p;
            }
        }
        return best;
    }

    // Whether a colour is drawn within two pixels of a point.
    bool ColourNear(QPoint p, const QColor& colour) {
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (Pixel(p.x() + dx, p.y() + dy) == colour)
                    return true;
        return false;
    }

    // Distance from the centre of a level's trace.
    double TraceRadius(float level) { return (level / 30.0 + 1) * Window().GraphAnt1->Radius; }

    void Press(QPoint p, Qt::MouseButton button = Qt::LeftButton) {
        Send(QEvent::MouseButtonPress, p, button, button);
    }
    void Move(QPoint p) { Send(QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton); }
    void Release(QPoint p, Qt::MouseButton button = Qt::LeftButton) {
        Send(QEvent::MouseButtonRelease, p, button, Qt::NoButton);
    }
    void Click(QPoint p, Qt::MouseButton button = Qt::LeftButton) {
        Press(p, button);
        Release(p, button);
    }

    // A lobe: 0 dB at `peak`, falling by a tenth of a dB a degree to -18 dB.
    TPlan& FillLobe(int slot, int plane, int peak) {
        TPlan& p = Fill(slot, plane, 0);
        for (int k = 0; k < AngleCount; ++k) {
            int d = std::abs(k - peak) % AngleCount;
            d = std::min(d, AngleCount - d);
            p.Data[k] = -0.1f * static_cast<float>(d);
        }
        p.MSL = 0;
        p.MSP = peak;
        p.HalfPower1 = static_cast<float>((peak + 30) % AngleCount);
        p.HalfPower2 = static_cast<float>((peak + 330) % AngleCount);
        return p;
    }

    // The right-button request for the graph's pop-up menu.
    void RequestPopUp() {
        QWidget* graph = Window().GraphAnt1;
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 20),
                                graph->mapToGlobal(QPoint(20, 20)));
        QApplication::sendEvent(graph, &event);
    }

private:
    void Send(QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QWidget* graph = Window().GraphAnt1;
        QMouseEvent event(type, QPointF(p), QPointF(graph->mapToGlobal(p)), button, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(graph, &event);
    }
};

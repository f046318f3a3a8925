#pragma once

#include "PatternFigure.h"
#include "antenna/Antenna.h"

// Directivity in dBi estimated from the half-power widths (degrees) of the E
// and H planes, for a beam in both planes: Kraus 41253 / (thetaE thetaH), Tai
// and Pereira 72815 / (thetaE^2 + thetaH^2). A wider beam gives a lower
// directivity, so a width that is AtLeast gives a directivity that is AtMost
// and the reverse; widths bounded in opposite directions give none. A width
// that does not apply passes its reason on (an omnidirectional plane has no
// half-power width).
PatternFigure KrausDirectivity(const PatternFigure& thetaE, const PatternFigure& thetaH);
PatternFigure TaiPereiraDirectivity(const PatternFigure& thetaE, const PatternFigure& thetaH);

// Directivity in dBi of an antenna that is omnidirectional in one plane, from
// the half-power width theta (degrees) of the other: McDonald
// 101 / (theta - 0.0027 theta^2), Pozar -172.4 + 191 sqrt(0.818 + 1 / theta).
// McDonald's formula falls with theta only up to 185 degrees: a wider beam
// gives TooWideForEstimate.
PatternFigure McDonaldDirectivity(const PatternFigure& theta);
PatternFigure PozarDirectivity(const PatternFigure& theta);

// The two-cut integral integralDb of two cuts (360 levels in dB each) as a
// pattern figure: AtLeast when a level of either cut is at the floor, since a
// lower true level there only shrinks the integral and raises the
// directivity; Exact otherwise; none when a level lies above full scale.
PatternFigure CutsFigure(const float (&e)[AngleCount], const float (&h)[AngleCount],
                         double integralDb);

// The directivity of an E/H folder's planes 1 (E) and 2 (H) as a pattern
// figure, from the two-cut integral integralDb the 3D view computes for them
// (graph/Directivity.h): it applies whenever both planes have a main lobe,
// omnidirectional ones included, with the floor rule of CutsFigure, a degree
// of an averaged plane where a turn was at the floor counting as at the floor.
PatternFigure IntegralFigure(const TPlan& e, const TPlan& h, double integralDb);

struct FolderDirectivity {
    PatternFigure kraus;
    PatternFigure taiPereira;
    PatternFigure mcDonald;
    PatternFigure pozar;
    PatternFigure integral;
};

// Every estimate of an E/H folder's planes, each with its reason where it
// does not apply: the beam estimates need a beam in both planes, the
// omnidirectional ones an omnidirectional plane and a beam in the other.
FolderDirectivity EstimateDirectivity(const TPlan& e, const TPlan& h,
                                      const PatternFigure& integral);

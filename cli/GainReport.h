#pragma once

#include "analysis/GainEfficiency.h"
#include "analysis/GainMeasurement.h"

#include <QJsonObject>
#include <QString>

#include <vector>

// What `orbitscan gain` tells of a comparison, before it is laid out as text
// or JSON.
struct TGainSide {
    QString file;  // without its folder
    QString plane; // "E" or "H" for an E/H antenna, else the pattern number
    const TPlan* plan = nullptr;
};

struct TGainReport {
    TGainSide reference;
    TGainSide underTest;
    GainMeasurement measurement;
    // G / D against the directivities of the antenna under test's E and H
    // planes (none for a phased-array antenna or a refused gain).
    std::vector<GainEfficiency> efficiencies;
};

// "E" or "H" for the planes 1 and 2 of an E/H antenna, else the number.
QString PlaneName(const TAntenna& antenna, int plane);

TGainReport GainReportOf(double referenceGainDbi, const TGainSide& reference,
                         const TGainSide& underTest, const TAntenna& underTestAntenna,
                         const GainBudgetSettings& budget);

// Version of the JSON document's layout, written as its "version".
constexpr int GainJsonVersion = 1;

QString GainText(const TGainReport& report);
QJsonObject GainJson(const TGainReport& report);

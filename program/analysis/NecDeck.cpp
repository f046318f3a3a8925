#include "NecDeck.h"

#include <QList>

#include <cmath>

namespace {

const QByteArray ECutRequest = "RP 0 360 1 0 0 0 1 0\n";
const QByteArray HCutRequest = "RP 0 1 360 0 90 0 0 1\n";

QByteArray Mnemonic(const QByteArray& line) {
    return line.trimmed().left(2).toUpper();
}

// One row of a pattern table: angles first, the E(θ) and E(φ) magnitudes
// and phases last.
struct PatternRow {
    double theta = 0.0;
    double phi = 0.0;
    double db = 0.0;
};

std::optional<PatternRow> ReadRow(const QByteArray& line) {
    const QList<QByteArray> fields = line.simplified().split(' ');
    if (fields.size() < 10)
        return std::nullopt;
    bool ok[4] = {};
    PatternRow row;
    row.theta = fields[0].toDouble(&ok[0]);
    row.phi = fields[1].toDouble(&ok[1]);
    const double eTheta = fields[fields.size() - 4].toDouble(&ok[2]);
    const double ePhi = fields[fields.size() - 2].toDouble(&ok[3]);
    if (!ok[0] || !ok[1] || !ok[2] || !ok[3] || !std::isfinite(row.theta) ||
        !std::isfinite(row.phi) || !std::isfinite(eTheta) || !std::isfinite(ePhi))
        return std::nullopt;
    const double field = std::hypot(eTheta, ePhi);
    row.db = field > 1e-15 ? 20.0 * std::log10(field) : -300.0;
    return row;
}

// Fills a cut from a table's rows by the angle that turns (θ for the E cut,
// φ for the H cut); false unless each whole degree 0..359 has a row.
bool FillCut(const QList<PatternRow>& rows, bool byTheta, std::array<float, AngleCount>& cut) {
    std::array<bool, AngleCount> seen{};
    for (const PatternRow& row : rows) {
        const double angle = byTheta ? row.theta : row.phi;
        const double rounded = std::nearbyint(angle);
        if (std::fabs(angle - rounded) > 1e-6 || rounded < 0 || rounded >= AngleCount)
            continue;
        const auto k = static_cast<std::size_t>(rounded);
        cut[k] = static_cast<float>(row.db);
        seen[k] = true;
    }
    for (const bool s : seen) {
        if (!s)
            return false;
    }
    return true;
}

} // namespace

QByteArray NecPatternDeck(const QByteArray& deck) {
    QByteArray out;
    for (QByteArray line : deck.split('\n')) {
        line.replace('\r', "");
        const QByteArray card = Mnemonic(line);
        if (card == "EN")
            break;
        if (card == "RP" || card == "XQ")
            continue;
        out += line + '\n';
    }
    out += ECutRequest + HCutRequest + "EN\n";
    return out;
}

std::optional<NecCuts> ReadNecCuts(const QByteArray& output) {
    QList<QList<PatternRow>> tables;
    bool inTable = false;
    for (const QByteArray& line : output.split('\n')) {
        if (line.contains("RADIATION PATTERNS")) {
            if (tables.size() == 2)
                break;
            tables.append(QList<PatternRow>());
            inTable = true;
            continue;
        }
        if (!inTable)
            continue;
        if (const std::optional<PatternRow> row = ReadRow(line))
            tables.last().append(*row);
        else if (!tables.last().isEmpty())
            inTable = false; // the first line after the rows ends the table
    }
    NecCuts cuts;
    if (tables.size() < 2 || !FillCut(tables[0], true, cuts.e) ||
        !FillCut(tables[1], false, cuts.h))
        return std::nullopt;
    return cuts;
}

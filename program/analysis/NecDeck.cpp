#include "NecDeck.h"

#include <QList>

#include <algorithm>
#include <cmath>

namespace {

// θ 0..180 at φ = 0 and φ = 180, then φ 0..359 at θ = 90.
const QByteArray ECutRequest = "RP 0 181 2 0 0 0 1 180\n";
const QByteArray HCutRequest = "RP 0 1 360 0 90 0 0 1\n";

QByteArray Mnemonic(const QByteArray& line) {
    return line.trimmed().left(2).toUpper();
}

// The fields after a card's mnemonic, split as the engine splits them.
QList<QByteArray> Fields(const QByteArray& line) {
    QList<QByteArray> fields;
    for (const QByteArray& field :
         line.trimmed().mid(2).replace(',', ' ').simplified().split(' ')) {
        if (!field.isEmpty())
            fields.append(field);
    }
    return fields;
}

// FR IFRQ NFRQ I3 I4 FMHZ DELFRQ: an FR card of several steps becomes one
// of its first frequency; the deck learns how many it asked for.
QByteArray OneFrequency(const QByteArray& line, NecPreparedDeck& prepared) {
    QList<QByteArray> fields = Fields(line);
    bool ok = fields.size() > 1;
    const int steps = ok ? fields[1].toInt(&ok) : 1;
    prepared.frequencies = ok ? std::max(1, steps) : 1;
    prepared.firstMHz = fields.size() > 4 ? fields[4].toDouble() : 0.0;
    if (!ok || steps <= 1)
        return line;
    fields[1] = "1";
    return "FR " + fields.join(' ');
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
    row.db = field > 1e-15 ? 20.0 * std::log10(field) : NecNoFieldDb;
    return row;
}

// The whole degree 0..359 an angle stands on, or nothing.
std::optional<std::size_t> Degree(double angle) {
    const double rounded = std::nearbyint(angle);
    if (std::fabs(angle - rounded) > 1e-6 || rounded < 0 || rounded > AngleCount)
        return std::nullopt;
    return static_cast<std::size_t>(rounded) % AngleCount;
}

// The engine's own heading of a pattern table: the words between two runs
// of dashes, alone on their line.
bool IsTableHeading(const QByteArray& line) {
    const QByteArray words = line.trimmed();
    if (!words.startsWith('-') || !words.endsWith('-'))
        return false;
    qsizetype first = 0;
    qsizetype last = words.size();
    while (first < last && words[first] == '-')
        ++first;
    while (last > first && words[last - 1] == '-')
        --last;
    return words.mid(first, last - first).trimmed() == "RADIATION PATTERNS";
}

bool InLowerHalf(std::size_t degree) {
    return degree > 90 && degree < 270;
}

// The E cut from its table: a row at φ = 0 stands on degree θ, one at
// φ = 180 on 360 - θ. False unless every degree of the upper half has a row.
bool FillECut(const QList<PatternRow>& rows, NecCuts& cuts) {
    std::array<bool, AngleCount> seen{};
    for (const PatternRow& row : rows) {
        const std::optional<std::size_t> theta = Degree(row.theta);
        const std::optional<std::size_t> phi = Degree(row.phi);
        if (!theta || !phi || *theta > 180 || (*phi != 0 && *phi != 180))
            continue;
        const std::size_t k = *phi == 0 ? *theta : (AngleCount - *theta) % AngleCount;
        cuts.e[k] = static_cast<float>(row.db);
        seen[k] = true;
    }
    for (std::size_t k = 0; k < AngleCount; ++k) {
        if (seen[k])
            continue;
        if (!InLowerHalf(k))
            return false;
        cuts.e[k] = NecNoFieldDb;
        cuts.lowerHalfMissing = true;
    }
    return true;
}

// The H cut from its table, by φ; false unless each degree has a row.
bool FillHCut(const QList<PatternRow>& rows, NecCuts& cuts) {
    std::array<bool, AngleCount> seen{};
    for (const PatternRow& row : rows) {
        const std::optional<std::size_t> phi = Degree(row.phi);
        if (!phi || std::fabs(row.theta - 90.0) > 1e-6)
            continue;
        cuts.h[*phi] = static_cast<float>(row.db);
        seen[*phi] = true;
    }
    for (const bool s : seen) {
        if (!s)
            return false;
    }
    return true;
}

} // namespace

NecPreparedDeck PrepareNecDeck(const QByteArray& deck) {
    NecPreparedDeck prepared;
    bool comments = true;
    prepared.text = "CE\n";
    for (QByteArray line : deck.split('\n')) {
        line.replace('\r', "");
        const QByteArray card = Mnemonic(line);
        if (comments && (card == "CM" || card == "CE"))
            continue;
        comments = false;
        if (card == "EN")
            break;
        if (card == "RP" || card == "XQ")
            continue;
        if (card == "EX")
            prepared.excited = true;
        if (card == "FR")
            line = OneFrequency(line, prepared);
        prepared.text += line + '\n';
    }
    prepared.text += ECutRequest + HCutRequest + "EN\n";
    return prepared;
}

std::optional<NecCuts> ReadNecCuts(const QByteArray& output) {
    QList<QList<PatternRow>> tables;
    bool inTable = false;
    for (const QByteArray& line : output.split('\n')) {
        if (IsTableHeading(line)) {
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
    if (tables.size() < 2 || !FillECut(tables[0], cuts) || !FillHCut(tables[1], cuts))
        return std::nullopt;
    return cuts;
}

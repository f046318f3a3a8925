/*
 * Builds the JSON entries of the info command. AntennaJson gathers each plane's stored values,
 * measured metrics and optional repeatability and reference blocks, plus directivity estimates for
 * an E/H folder. Stored values go through StoredNumber and measured figures through FigureJson,
 * rounded to thousandths. FiguresJson pairs each missing figure with a reason field.
 */
#include "InfoJson.h"

#include "InfoSpread.h"
#include "ReferenceJson.h"
#include "analysis/PatternLobes.h"

#include <QJsonArray>

#include <charconv>
#include <cmath>
#include <initializer_list>

namespace {

// A stored float as the shortest decimal that reads back as the same float
// (-1.5, not -1.5000000596046448).
QJsonValue StoredNumber(float value) {
    if (!std::isfinite(value))
        return QJsonValue::Null;
    // A float's shortest form needs at most 15 characters, so 32 always holds it. Reading that
    // text back as a double keeps the short decimal rather than the float's widened binary value.
    char text[32];
    const std::to_chars_result end = std::to_chars(std::begin(text), std::end(text), value);
    return QByteArray(text, end.ptr - text).toDouble();
}

// Figures are interpolated: a thousandth of a degree or decibel is more than
// the bench resolves.
double Thousandths(double value) {
    // 12.34567 becomes 12346 / 1000 = 12.346, and 0.0004 becomes 0.
    return std::round(value * 1000) / 1000;
}

QString BoundName(PatternFigure::Kind kind) {
    switch (kind) {
    case PatternFigure::Kind::AtLeast:
        return QStringLiteral("at_least");
    case PatternFigure::Kind::AtMost:
        return QStringLiteral("at_most");
    // default covers Exact and any other kind; None is caught by FigureJson before this is called.
    default:
        return QStringLiteral("exact");
    }
}

QJsonObject StoredJson(const TPlan& plan) {
    // beamwidth_deg is null exactly when the program's table shows the beamwidth as "-".
    const std::optional<int> width = StoredBeamwidth(plan);
    return {
        {QStringLiteral("msl_db"), StoredNumber(plan.MSL)},
        {QStringLiteral("msp_deg"), plan.MSP},
        {QStringLiteral("half_power_1_deg"), StoredNumber(plan.HalfPower1)},
        {QStringLiteral("half_power_2_deg"), StoredNumber(plan.HalfPower2)},
        {QStringLiteral("beamwidth_deg"), width ? QJsonValue(*width) : QJsonValue::Null},
    };
}

QJsonObject MetricsJson(const PlaneMetrics& m) {
    return FiguresJson({
        {"half_power_width_deg", m.halfPowerWidth},
        {"ten_db_width_deg", m.tenDbWidth},
        {"first_null_width_deg", m.firstNullWidth},
        {"first_side_lobe_db", m.firstSideLobe},
        {"highest_side_lobe_db", m.highestSideLobe},
        {"front_to_back_db", m.frontToBack},
        {"front_to_rear_db", m.frontToRear},
    });
}

QJsonObject PlaneJson(const TPlaneReport& plane) {
    QJsonObject object{
        {QStringLiteral("plane"), plane.Plane},
        {QStringLiteral("name"), plane.Name},
        {QStringLiteral("date_time"), plane.Plan->DateTime},
        {QStringLiteral("attenuation_db"), StoredNumber(plane.Plan->Attenuation)},
        {QStringLiteral("stored"), StoredJson(*plane.Plan)},
        {QStringLiteral("metrics"), MetricsJson(plane.Metrics)},
    };
    // Only a pattern averaged over several revolutions has it.
    if (const std::optional<QJsonObject> repeatability = RepeatabilityJson(*plane.Plan))
        object.insert(QStringLiteral("repeatability"), *repeatability);
    // Only a plane with a reference carries the block.
    if (const QJsonValue reference = ReferenceJson(*plane.Plan); !reference.isNull())
        object.insert(QStringLiteral("reference"), reference);
    return object;
}

} // namespace

QJsonObject FiguresJson(std::initializer_list<std::pair<const char*, PatternFigure>> figures) {
    QJsonObject object;
    for (const auto& [name, figure] : figures) {
        const QString field = QString::fromLatin1(name);
        // A missing figure writes null under its name plus a second field named with "_reason", so
        // front_to_back_db is null and front_to_back_db_reason holds the code.
        object.insert(field, FigureJson(figure));
        if (figure.kind == PatternFigure::Kind::None)
            object.insert(field + QStringLiteral("_reason"), FigureReasonCode(figure.reason));
    }
    return object;
}

QJsonValue FigureJson(const PatternFigure& figure) {
    if (figure.kind == PatternFigure::Kind::None)
        return QJsonValue::Null;
    // Only the value is rounded; the bound still says whether it is exact, a lower limit or an
    // upper limit.
    return QJsonObject{{QStringLiteral("value"), Thousandths(figure.value)},
                       {QStringLiteral("bound"), BoundName(figure.kind)}};
}

QJsonObject AntennaJson(const TAntennaReport& report) {
    const TAntenna& antenna = *report.Antenna;
    QJsonArray planes;
    for (const TPlaneReport& plane : report.Planes)
        planes.append(PlaneJson(plane));
    // Without an E/H folder the field is written as null rather than left out.
    QJsonValue directivity = QJsonValue::Null;
    if (report.EHFolder) {
        const FolderDirectivity& d = report.Directivity;
        directivity = FiguresJson({
            {"kraus_dbi", d.kraus},
            {"tai_pereira_dbi", d.taiPereira},
            {"mcdonald_dbi", d.mcDonald},
            {"pozar_dbi", d.pozar},
            {"integral_dbi", d.integral},
        });
    }
    return {
        {QStringLiteral("file"), report.FileName},
        {QStringLiteral("antenna_type"), WithLineFeeds(antenna.AntennaType)},
        {QStringLiteral("description"), WithLineFeeds(antenna.Description)},
        {QStringLiteral("author"), WithLineFeeds(antenna.Author)},
        {QStringLiteral("comments"), WithLineFeeds(antenna.Comments)},
        {QStringLiteral("folder"),
         report.EHFolder ? QStringLiteral("e_h") : QStringLiteral("phased_array")},
        {QStringLiteral("planes"), planes},
        {QStringLiteral("directivity"), directivity},
    };
}

QJsonObject InfoDocument(const QJsonArray& files) {
    return {{QStringLiteral("version"), InfoJsonVersion},
            {QStringLiteral("null_prominence_db"), NullProminenceDb},
            {QStringLiteral("files"), files}};
}

QJsonObject UnreadFileJson(const QString& fileName, const QString& reason) {
    return {{QStringLiteral("file"), fileName}, {QStringLiteral("error"), reason}};
}

#include "AntennaExtras.h"

#include "AntennaFile.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>

#include <cmath>

namespace {

// A trailing block larger than this is taken for damage, not read.
constexpr quint32 MaxExtrasBytes = 64u * 1024u * 1024u;

const QString AntennaKey = QStringLiteral("antenna");
const QString PlanesKey = QStringLiteral("planes");

} // namespace

bool HasExtras(const TAntenna& antenna) {
    if (!antenna.Extras.isEmpty())
        return true;
    for (const TPlan& plan : antenna.Plans) {
        if (!plan.Extras.isEmpty())
            return true;
    }
    return false;
}

QByteArray ExtrasDocument(const TAntenna& antenna) {
    QJsonObject planes;
    for (int plane = 1; plane <= PlaneCount; ++plane) {
        if (!antenna.Plans[plane].Extras.isEmpty())
            planes.insert(QString::number(plane), antenna.Plans[plane].Extras);
    }
    QJsonObject root;
    if (!antenna.Extras.isEmpty())
        root.insert(AntennaKey, antenna.Extras);
    if (!planes.isEmpty())
        root.insert(PlanesKey, planes);
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

bool WriteAntennaExtras(const TAntenna& antenna, QIODevice& stream) {
    if (!HasExtras(antenna))
        return true;
    const QByteArray document = ExtrasDocument(antenna);
    QByteArray count(4, '\0');
    qToLittleEndian(static_cast<quint32>(document.size()), count.data());
    return WriteFileString(stream, QString::fromLatin1(ExtrasMagic)) &&
           stream.write(count) == count.size() && stream.write(document) == document.size();
}

ExtrasRead ReadAntennaExtras(TAntenna& antenna, QIODevice& stream) {
    const std::optional<QString> magic = ReadFileString(stream);
    if (!magic || *magic != QLatin1String(ExtrasMagic))
        return ExtrasRead::None;
    const QByteArray count = stream.read(4);
    if (count.size() != 4)
        return ExtrasRead::Damaged;
    const quint32 size = qFromLittleEndian<quint32>(count.constData());
    if (size > MaxExtrasBytes || (!stream.isSequential() && size > stream.bytesAvailable()))
        return ExtrasRead::Damaged;
    const QByteArray bytes = stream.read(size);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (bytes.size() != static_cast<qsizetype>(size) || error.error != QJsonParseError::NoError ||
        !document.isObject())
        return ExtrasRead::Damaged;
    const QJsonObject root = document.object();
    const QJsonObject planes = root.value(PlanesKey).toObject();
    // Planes are numbered 1..8; any other key is damage, as is a block that
    // is not an object.
    for (auto it = planes.begin(); it != planes.end(); ++it) {
        bool number = false;
        const int plane = it.key().toInt(&number);
        if (!number || plane < 1 || plane > PlaneCount || !it.value().isObject())
            return ExtrasRead::Damaged;
    }
    if (root.contains(AntennaKey) && !root.value(AntennaKey).isObject())
        return ExtrasRead::Damaged;
    antenna.Extras = root.value(AntennaKey).toObject();
    for (auto it = planes.begin(); it != planes.end(); ++it)
        antenna.Plans[it.key().toInt()].Extras = it.value().toObject();
    return ExtrasRead::Read;
}

QJsonArray FloatsJson(std::span<const float> values) {
    QJsonArray list;
    for (const float value : values)
        list.append(static_cast<double>(value));
    return list;
}

bool ReadDegreeValues(const QJsonValue& list, std::array<float, AngleCount>& into) {
    const QJsonArray values = list.toArray();
    if (values.size() != AngleCount)
        return false;
    std::array<float, AngleCount> read{};
    for (int i = 0; i < AngleCount; ++i) {
        if (!values[i].isDouble() || !std::isfinite(values[i].toDouble()))
            return false;
        read[static_cast<std::size_t>(i)] = static_cast<float>(values[i].toDouble());
    }
    into = read;
    return true;
}

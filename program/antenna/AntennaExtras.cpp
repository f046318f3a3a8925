#include "AntennaExtras.h"

#include "AntennaFile.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>

#include <cmath>
#include <limits>

namespace {

const QString AntennaKey = QStringLiteral("antenna");
const QString PlanesKey = QStringLiteral("planes");

// The magic of every version's block is this stem and the version number.
constexpr char MagicStem[] = "ORBITSCAN Extras ";
// A magic of more bytes than this is no block's.
constexpr qint16 MostMagicBytes = 32;

// The version a magic names: N of "ORBITSCAN Extras N", N a whole decimal
// number from 1 written without leading zeros; 0 for any other text.
int BlockVersion(const QByteArray& magic) {
    if (!magic.startsWith(MagicStem))
        return 0;
    const QByteArray digits = magic.mid(qsizetype{sizeof MagicStem} - 1);
    if (digits.isEmpty() || digits.size() > 4 || digits[0] == '0')
        return 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return 0;
    }
    return digits.toInt();
}

// This version's magic as a file string: the first bytes of its block.
QByteArray CurrentMagicBytes() {
    const QByteArray magic(ExtrasMagic);
    QByteArray bytes(2, '\0');
    qToLittleEndian(static_cast<qint16>(magic.size()), bytes.data());
    return bytes + magic;
}

// A plane key is the plane's number 1..8 as one digit, nothing else ("+1",
// "01" and " 1" are not plane 1); 0 for any other key.
int PlaneOfKey(const QString& key) {
    if (key.size() != 1 || key[0] < u'1' || key[0] > QChar(u'0' + PlaneCount))
        return 0;
    return key[0].digitValue();
}

bool IsObjectIfPresent(const QJsonValue& value) {
    return value.isUndefined() || value.isObject();
}

// Reads this version's document into the antenna: false, leaving the antenna
// as it was, when it is not the object described in AntennaExtras.h.
bool ReadDocument(TAntenna& antenna, const QByteArray& bytes, ExtrasReadNotes& notes) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    QJsonObject root = document.object();
    const QJsonValue antennaBlock = root.take(AntennaKey);
    const QJsonValue planesBlock = root.take(PlanesKey);
    if (!IsObjectIfPresent(antennaBlock) || !IsObjectIfPresent(planesBlock))
        return false;
    const QJsonObject planes = planesBlock.toObject();
    for (auto it = planes.begin(); it != planes.end(); ++it) {
        if (PlaneOfKey(it.key()) == 0 || !it.value().isObject())
            return false;
    }
    antenna.Extras = antennaBlock.toObject();
    for (auto it = planes.begin(); it != planes.end(); ++it)
        antenna.Plans[PlaneOfKey(it.key())].Extras = it.value().toObject();
    antenna.UnreadExtras.RootKeys = root;
    notes.keptUnread = notes.keptUnread || !root.isEmpty();
    return true;
}

// Whether this version's own block has anything to hold.
bool HasOwnBlock(const TAntenna& antenna) {
    if (!antenna.Extras.isEmpty() || !antenna.UnreadExtras.RootKeys.isEmpty())
        return true;
    for (const TPlan& plan : antenna.Plans) {
        if (!plan.Extras.isEmpty())
            return true;
    }
    return false;
}

// Reads the trailing blocks one after the other, in the budget of
// MaxExtrasBytes.
class TrailingBlocks {
public:
    TrailingBlocks(TAntenna& antenna, QIODevice& stream) : antenna_(antenna), stream_(stream) {}

    ExtrasReadNotes ReadAll() {
        while (ReadOne()) {
        }
        return notes_;
    }

private:
    // Reads the next block; false when there is none to read after it.
    bool ReadOne() {
        const QByteArray length = stream_.read(2);
        if (length.isEmpty())
            return false;
        QByteArray magic;
        qint16 magicBytes = -1;
        if (length.size() == 2) {
            magicBytes = qFromLittleEndian<qint16>(length.constData());
            if (magicBytes > 0 && magicBytes <= MostMagicBytes)
                magic = stream_.read(magicBytes);
        }
        const int version = magic.size() == magicBytes ? BlockVersion(magic) : 0;
        if (version == 0) {
            // Other bytes after the planes are ignored, unless the file ends
            // inside a block's magic.
            const QByteArray head = length + magic;
            const QByteArray current = CurrentMagicBytes();
            notes_.damaged =
                stream_.atEnd() && head.size() < current.size() && current.startsWith(head);
            return false;
        }
        const QByteArray count = stream_.read(4);
        if (count.size() != 4)
            return Damaged();
        const quint32 size = qFromLittleEndian<quint32>(count.constData());
        if (size > budget_ || (!stream_.isSequential() && size > stream_.bytesAvailable()))
            return Damaged();
        const QByteArray document = stream_.read(size);
        if (document.size() != static_cast<qsizetype>(size))
            return Damaged();
        budget_ -= size;
        if (version > 1) {
            antenna_.UnreadExtras.LaterBlocks += length + magic + count + document;
            notes_.keptUnread = true;
            return true;
        }
        if (currentRead_ || !ReadDocument(antenna_, document, notes_))
            return Damaged();
        currentRead_ = true;
        return true;
    }

    bool Damaged() {
        notes_.damaged = true;
        return false;
    }

    TAntenna& antenna_;
    QIODevice& stream_;
    ExtrasReadNotes notes_;
    qint64 budget_ = MaxExtrasBytes;
    bool currentRead_ = false;
};

} // namespace

bool HasExtras(const TAntenna& antenna) {
    return HasOwnBlock(antenna) || !antenna.UnreadExtras.LaterBlocks.isEmpty();
}

QByteArray ExtrasDocument(const TAntenna& antenna) {
    QJsonObject planes;
    for (int plane = 1; plane <= PlaneCount; ++plane) {
        if (!antenna.Plans[plane].Extras.isEmpty())
            planes.insert(QString::number(plane), antenna.Plans[plane].Extras);
    }
    QJsonObject root = antenna.UnreadExtras.RootKeys;
    if (!antenna.Extras.isEmpty())
        root.insert(AntennaKey, antenna.Extras);
    if (!planes.isEmpty())
        root.insert(PlanesKey, planes);
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

bool WriteAntennaExtras(const TAntenna& antenna, QIODevice& stream) {
    if (HasOwnBlock(antenna)) {
        const QByteArray document = ExtrasDocument(antenna);
        QByteArray count(4, '\0');
        qToLittleEndian(static_cast<quint32>(document.size()), count.data());
        if (!(WriteFileString(stream, QString::fromLatin1(ExtrasMagic)) &&
              stream.write(count) == count.size() && stream.write(document) == document.size()))
            return false;
    }
    const QByteArray& later = antenna.UnreadExtras.LaterBlocks;
    return stream.write(later) == later.size();
}

ExtrasReadNotes ReadAntennaExtras(TAntenna& antenna, QIODevice& stream) {
    return TrailingBlocks(antenna, stream).ReadAll();
}

QJsonArray FloatsJson(std::span<const float> values) {
    QJsonArray list;
    for (const float value : values)
        list.append(static_cast<double>(value));
    return list;
}

std::optional<float> FloatOf(const QJsonValue& value) {
    const double number = value.toDouble(std::numeric_limits<double>::quiet_NaN());
    if (!(std::fabs(number) <= std::numeric_limits<float>::max()))
        return std::nullopt;
    return static_cast<float>(number);
}

bool ReadDegreeValues(const QJsonValue& list, std::array<float, AngleCount>& into) {
    const QJsonArray values = list.toArray();
    if (values.size() != AngleCount)
        return false;
    std::array<float, AngleCount> read{};
    for (int i = 0; i < AngleCount; ++i) {
        const std::optional<float> value = FloatOf(values[i]);
        if (!value)
            return false;
        read[static_cast<std::size_t>(i)] = *value;
    }
    into = read;
    return true;
}

#include "AntennaFile.h"

#include "AntennaExtras.h"
#include "AtomicFile.h"
#include "Cp1252.h"
#include "NumberText.h"
#include "platform/MessageBox.h"
#include "platform/Textes.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <bit>
#include <cstdint>

namespace {

constexpr qint64 MaxFileStringBytes = 32767;

// Raised inside the reader when an antenna file turns out damaged (it ends
// early or holds a value out of its range); result says what the load returns
// and why, where the damage lies.
struct EFormatFichierError {
    int result = FileFormatError;
    TReadFailure why;
};

template <typename... Values>
[[noreturn]] void Damaged(ReadReason reason, const Values&... values) {
    EFormatFichierError error;
    FailRead(error.why, FileFormatError, reason, values...);
    throw error;
}

struct FileVersion {
    const char* magic;
    int planeRecords;
    bool hasDescription;
    bool needsConversion;
};

// Magics are compared ignoring case. The oldest layout has no description.
constexpr FileVersion FileVersions[] = {
    {CurrentFileMagic, PlaneCount, true, false},
    {"Kor-Wave ORBITSCAN File 1.0", 2, true, false},
    {"Kor-Wave Ant File 1.0", 2, false, true},
};

const FileVersion* VersionOf(const QString& magic) {
    for (const FileVersion& version : FileVersions) {
        if (magic.compare(QLatin1String(version.magic), Qt::CaseInsensitive) == 0)
            return &version;
    }
    return nullptr;
}

// Little-endian fields and file strings, counting the bytes read so that
// damage is told where it lies; any short read ends the load.
class RecordReader {
public:
    explicit RecordReader(QIODevice& stream) : stream_(stream) {}

    QByteArray Bytes(qint64 count) {
        QByteArray bytes = stream_.read(count);
        offset_ += bytes.size();
        if (bytes.size() != count)
            Damaged(ReasonEndsEarly, offset_);
        return bytes;
    }
    std::uint8_t Byte() { return static_cast<std::uint8_t>(Bytes(1)[0]); }
    std::uint16_t UInt16() { return qFromLittleEndian<quint16>(Bytes(2).constData()); }
    std::uint32_t UInt32() { return qFromLittleEndian<quint32>(Bytes(4).constData()); }
    float Float() { return std::bit_cast<float>(UInt32()); }
    // A count of 0..32767 that what is left of the device holds, then the text.
    QString String() {
        const qint64 at = offset_;
        const auto count = static_cast<qint16>(UInt16());
        if (count < 0 || (!stream_.isSequential() && count > stream_.bytesAvailable()))
            Damaged(ReasonTextLengthOutOfRange, at, count);
        return FromCp1252(Bytes(count));
    }
    // A string, or nothing where the bytes hold none.
    std::optional<QString> TryString() {
        try {
            return String();
        } catch (const EFormatFichierError&) {
            return std::nullopt;
        }
    }
    void Floats(float* values, int count) {
        const QByteArray bytes = Bytes(qint64{4} * count);
        for (int i = 0; i < count; ++i)
            values[i] = std::bit_cast<float>(qFromLittleEndian<quint32>(bytes.constData() + 4 * i));
    }

private:
    QIODevice& stream_;
    qint64 offset_ = 0;
};

// An attenuation text that is not a number stops the load: the user is told
// which text, as the number conversion reports it. An empty text means 0.
float AttenuationOf(const QString& text) {
    if (text.isEmpty())
        return 0.0f;
    if (const std::optional<float> value = ParseFileNumber(text))
        return *value;
    MessageBox(QStringLiteral("'%1' is not a valid floating point value").arg(text), Text(250),
               MB_OK | MB_ICONERROR);
    throw EFormatFichierError{FileLoadAbandoned, {}};
}

// A warning about the file being read: its name when the stream is a file,
// a carriage return, then the text.
void WarnAboutStream(const QIODevice& stream, int text) {
    const auto* file = qobject_cast<const QFileDevice*>(&stream);
    const QString about = file ? file->fileName() + u'\r' : QString();
    MessageBox(about + Text(text), Text(250), MB_OK | MB_ICONWARNING);
}

void ReadPlane(RecordReader& in, int plane, TPlan& plan) {
    plan.Empty = in.Byte() != 0;
    plan.Reserved = in.Byte();
    plan.DateTime = in.String();
    plan.Attenuation = AttenuationOf(in.String());
    in.Floats(plan.Data, AngleCount);
    plan.MSL = in.Float();
    plan.Reserved1 = in.UInt32();
    plan.Reserved2 = in.UInt32();
    // The position indexes the levels: anything past the last degree is damage.
    const std::uint16_t msp = in.UInt16();
    if (msp >= AngleCount)
        Damaged(ReasonPeakPositionOutOfRange, plane, msp);
    plan.MSP = msp;
    plan.HalfPower1 = in.Float();
    plan.HalfPower2 = in.Float();
}

void ReadAntennaBody(RecordReader& in, TAntenna& antenna, const FileVersion& version) {
    antenna.AntennaType = in.String();
    if (version.hasDescription)
        antenna.Description = in.String();
    antenna.Author = in.String();
    antenna.Comments = in.String();
    int filled = 0;
    for (int plane = 1; plane <= version.planeRecords; ++plane) {
        ReadPlane(in, plane, antenna.Plans[plane]);
        if (!antenna.Plans[plane].Empty)
            ++filled;
    }
    antenna.PlanCount = filled;
    if (filled >= 1)
        antenna.Empty = false;
    if (filled > 2)
        antenna.EHPlanes = false;
}

class RecordWriter {
public:
    explicit RecordWriter(QIODevice& stream) : stream_(stream) {}

    bool Bytes(const QByteArray& bytes) { return stream_.write(bytes) == bytes.size(); }
    bool Byte(std::uint8_t value) { return Bytes(QByteArray(1, static_cast<char>(value))); }
    bool UInt16(std::uint16_t value) { return Raw(qToLittleEndian(value)); }
    bool UInt32(std::uint32_t value) { return Raw(qToLittleEndian(value)); }
    bool Float(float value) { return UInt32(std::bit_cast<std::uint32_t>(value)); }
    bool String(const QString& text) { return WriteFileString(stream_, text); }

private:
    template <typename T> bool Raw(T value) {
        return stream_.write(reinterpret_cast<const char*>(&value), sizeof value) == sizeof value;
    }
    QIODevice& stream_;
};

bool WritePlane(RecordWriter& out, const TPlan& plan) {
    if (!(out.Byte(plan.Empty ? 1 : 0) && out.Byte(plan.Reserved) && out.String(plan.DateTime) &&
          out.String(FileGeneralText(plan.Attenuation))))
        return false;
    for (const float level : plan.Data) {
        if (!out.Float(level))
            return false;
    }
    return out.Float(plan.MSL) && out.UInt32(plan.Reserved1) && out.UInt32(plan.Reserved2) &&
           out.UInt16(static_cast<std::uint16_t>(plan.MSP & 0xFFFF)) &&
           out.Float(plan.HalfPower1) && out.Float(plan.HalfPower2);
}

} // namespace

std::optional<QString> ReadFileString(QIODevice& stream) {
    return RecordReader(stream).TryString();
}

bool WriteFileString(QIODevice& stream, const QString& text) {
    const QByteArray bytes = ToCp1252(text);
    if (bytes.size() > MaxFileStringBytes)
        return false;
    const qint16 count = qToLittleEndian(static_cast<qint16>(bytes.size()));
    return stream.write(reinterpret_cast<const char*>(&count), 2) == 2 &&
           stream.write(bytes) == bytes.size();
}

int ReadAntennaStream(TAntenna& antenna, QIODevice& stream, TReadFailure* why) {
    RecordReader in(stream);
    // Bytes that do not even hold a first string are no antenna file.
    const std::optional<QString> magic = in.TryString();
    const FileVersion* version = magic ? VersionOf(*magic) : nullptr;
    if (!version)
        return FileNotAntenna;
    try {
        if (version->needsConversion)
            MessageBox(Text(263), Text(250), MB_OK | MB_ICONWARNING);
        ReadAntennaBody(in, antenna, *version);
        // The extra blocks are an addition: when they are damaged the
        // patterns are still read, and the user is told what was left out,
        // and once what is kept without being read.
        if (version->planeRecords == PlaneCount) {
            const ExtrasReadNotes notes = ReadAntennaExtras(antenna, stream);
            if (notes.damaged)
                WarnAboutStream(stream, 520);
            if (notes.keptUnread)
                WarnAboutStream(stream, 782);
        }
        return FileOk;
    } catch (const EFormatFichierError& error) {
        if (why)
            *why = error.why;
        return error.result;
    }
}

bool WriteAntennaStream(const TAntenna& antenna, QIODevice& stream) {
    RecordWriter out(stream);
    if (!(out.String(QString::fromLatin1(CurrentFileMagic)) && out.String(antenna.AntennaType) &&
          out.String(antenna.Description) && out.String(antenna.Author) &&
          out.String(antenna.Comments)))
        return false;
    for (const TPlan& plan : antenna.Plans) {
        if (!WritePlane(out, plan))
            return false;
    }
    return WriteAntennaExtras(antenna, stream);
}

int TAntenna::LoadFromFile(const QString& fileName, TReadFailure* why) {
    Untitled = false;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return FileReadError;
    int result = ReadAntennaStream(*this, file, why);
    // A failing device, not the bytes it gave, is a read error.
    if (file.error() != QFileDevice::NoError)
        result = FileReadError;
    if (result != FileNotAntenna) {
        FileName = fileName;
        ReadOnly = !QFileInfo(fileName).isWritable();
    }
    return result;
}

int SaveAntennaFile(TAntenna* antenna, const QString& fileName) {
    if (!antenna)
        return FileWriteFailed;
    if (!WriteFileAtomically(
            fileName, [antenna](QIODevice& file) { return WriteAntennaStream(*antenna, file); }))
        return FileWriteFailed;
    antenna->Untitled = false;
    antenna->Modified = false;
    return FileOk;
}

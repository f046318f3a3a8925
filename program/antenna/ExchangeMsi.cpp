/*
 * Reads and writes a text exchange format for antennas whose patterns lie only in planes 1 and 2.
 * Import decodes the stream's bytes, splits them into lines and walks them once. A HORIZONTAL
 * block fills plane 2 and a VERTICAL block fills plane 1, each from 360 "angle loss" lines. NAME,
 * COMMENT and a set of header keys fill the type, the comments and the description. Export writes
 * a name, a fixed gain and an optional comment, then one block per non-empty plane giving losses
 * below that plane's peak, encoded as CP1252 and written atomically.
 */
#include "ExchangeFormats.h"

#include "AntennaFile.h"
#include "AntennaText.h"
#include "AtomicFile.h"
#include "Cp1252.h"
#include "ExchangeText.h"
#include "Measurements.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Ends each kept header line in the description, and joins the COMMENT lines into the comments.
const QString MsiLineBreak = QStringLiteral("\r\n");

// The two cuts of the format and the plane each one holds.
struct MsiBlock {
    const char16_t* key;
    int plane;
};
// The plane numbers index holdsPattern and antenna.Plans directly, and this order makes export
// write the horizontal block before the vertical one.
constexpr MsiBlock MsiBlocks[] = {{u"HORIZONTAL", 2}, {u"VERTICAL", 1}};

// Header keys whose lines the description keeps, usual variants included.
constexpr const char16_t* InfoKeys[] = {
    u"MAKE",         u"MANUFACTURER",    u"FREQUENCY",       u"GAIN",
    u"TILT",         u"ELECTRICAL_TILT", u"MECHANICAL_TILT", u"POLARIZATION",
    u"POLARISATION", u"H_WIDTH",         u"V_WIDTH",         u"FRONT_TO_BACK"};

// A level as the bench can vouch for it: at least the floor, which also
// stands for a level that is no finite number.
double FlooredLevel(float level) {
    // Example: -42 gives -30, -7.5 stays -7.5, and NaN gives -30.
    return std::isfinite(level) ? std::max(static_cast<double>(level), PatternFloorDb)
                                : PatternFloorDb;
}

// Uses the type put on one line, else the file name up to its first dot (the whole name when it
// has none), else a fixed name when that leaves nothing, as for ".ant".
QString AntennaName(const TAntenna& antenna) {
    const QString type = OneLine(antenna.AntennaType);
    if (!type.isEmpty())
        return type;
    const QString fileName = QFileInfo(antenna.FileName).fileName();
    const QString name = fileName.left(fileName.indexOf(u'.'));
    return name.isEmpty() ? QStringLiteral("ORBITSCAN") : name;
}

// Losses are measured from the plane's highest floored level and written with two decimals.
// Example: a peak of -1.5 and a level of -10 at angle 0 give "0 8.50", and a floor or NaN level
// gives 28.50. An all-floor plane writes losses of 0.00.
void AppendBlock(QStringList& lines, const MsiBlock& block, const TPlan& plan) {
    double peak = PatternFloorDb;
    for (float level : plan.Data)
        peak = std::max(peak, FlooredLevel(level));
    lines << QString::fromUtf16(block.key) + QStringLiteral(" 360");
    for (int angle = 0; angle < AngleCount; ++angle) {
        const double loss = peak - FlooredLevel(plan.Data[angle]);
        lines << QString::number(angle) + u' ' + QString::number(loss, 'f', 2);
    }
}

// Splits a line into its key and the rest, both without surrounding blanks.
void SplitKey(const QString& line, QString& key, QString& rest) {
    const QString trimmed = line.trimmed();
    qsizetype end = 0;
    while (end < trimmed.size() && !trimmed[end].isSpace())
        ++end;
    // Upper-casing lets "Horizontal" and "horizontal" both open a block.
    key = trimmed.left(end).toUpper();
    rest = trimmed.sliced(end).trimmed();
}

bool IsKey(const QString& key, const char16_t* name) {
    return key == QStringView(name);
}

// A block count: none (the usual 360) or 360 itself.
bool ValidCount(const QString& rest) {
    if (rest.isEmpty())
        return true;
    // "360.0" passes because it parses to 360; any other number, or text, fails.
    const std::optional<float> count = ParsePointNumber(rest);
    return count && *count == AngleCount;
}

// "angle loss" with a whole angle 0..359; the angle, or -1 when malformed.
int ReadLossLine(const QString& line, float& loss) {
    // simplified() folds tabs and runs of blanks, so " 12\t3.5 " splits into exactly two fields.
    const QStringList fields = line.simplified().split(u' ');
    if (fields.size() != 2)
        return -1;
    const std::optional<float> angle = ParsePointNumber(fields[0]);
    const std::optional<float> value = ParsePointNumber(fields[1]);
    // "12.0" reads as angle 12, while "12.5", "-1" and "360" are refused.
    if (!angle || !value || *angle < 0 || *angle >= AngleCount || std::floor(*angle) != *angle)
        return -1;
    loss = *value;
    return static_cast<int>(*angle);
}

// Reads the 360 lines after the block key at lines[i] into plan; i ends on
// the block's last line. A line missing, malformed or repeating an angle is a
// format error.
int ReadBlock(const QStringList& lines, qsizetype& i, const QString& key, TPlan& plan,
              TReadFailure& why) {
    // Lines may come in any angle order, but each angle must appear exactly once.
    bool seen[AngleCount] = {};
    // Only loss lines count toward the 360, so blank lines inside the block are passed over;
    // incrementing i before each test leaves i on the last line read.
    for (int read = 0; read < AngleCount;) {
        if (++i >= lines.size())
            return FailRead(why, FileFormatError, ReasonBlockEndsEarly, key, read);
        if (lines[i].trimmed().isEmpty())
            continue;
        float loss = 0;
        const int angle = ReadLossLine(lines[i], loss);
        if (angle < 0)
            return FailRead(why, FileFormatError, ReasonBadLossLine, LineNumber(i), lines[i]);
        if (seen[angle])
            return FailRead(why, FileFormatError, ReasonRepeatedAngle, LineNumber(i), angle);
        seen[angle] = true;
        // A loss becomes a negative level clamped at the floor: 8.5 gives -8.5, 45 gives -30, and
        // a negative loss gives a level above 0 dB.
        plan.Data[angle] = static_cast<float>(std::max(-static_cast<double>(loss), PatternFloorDb));
        ++read;
    }
    return FileOk;
}

// Lets the reader reject a stray "12 3.5" line met outside a block; any other unknown key is
// ignored.
bool StartsLikeNumber(const QString& key) {
    return !key.isEmpty() &&
           (key[0].isDigit() || key[0] == u'-' || key[0] == u'+' || key[0] == u'.');
}

int ReadMsiLines(const QStringList& lines, TAntenna& antenna, TReadFailure& why) {
    // Indexed by plane number, with entry 0 unused, and handed on to TakeReadPatterns.
    bool holdsPattern[PlaneCount + 1] = {};
    QStringList comments;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString key;
        QString rest;
        SplitKey(lines[i], key, rest);
        if (key.isEmpty())
            continue;
        const auto block = std::find_if(std::begin(MsiBlocks), std::end(MsiBlocks),
                                        [&key](const MsiBlock& b) { return IsKey(key, b.key); });
        if (block != std::end(MsiBlocks)) {
            // A second block for the same plane fails instead of overwriting the first.
            if (holdsPattern[block->plane])
                return FailRead(why, FileFormatError, ReasonRepeatedBlock, LineNumber(i), key);
            if (!ValidCount(rest))
                return FailRead(why, FileFormatError, ReasonBadBlockCount, LineNumber(i), rest);
            // On success i has moved to the block's last line, so the loop resumes after the
            // block.
            if (const int result = ReadBlock(lines, i, key, antenna.Plans[block->plane], why);
                result != FileOk)
                return result;
            holdsPattern[block->plane] = true;
        } else if (IsKey(key, u"NAME")) {
            // A later NAME line overwrites an earlier one.
            antenna.AntennaType = rest;
        } else if (IsKey(key, u"COMMENT") || IsKey(key, u"COMMENTS")) {
            comments << rest;
        } else if (std::any_of(std::begin(InfoKeys), std::end(InfoKeys),
                               [&key](const char16_t* k) { return IsKey(key, k); })) {
            // The whole trimmed line is kept, key included.
            antenna.Description += lines[i].trimmed() + MsiLineBreak;
        } else if (StartsLikeNumber(key)) {
            // A level line outside a block: the block count was wrong.
            return FailRead(why, FileFormatError, ReasonLevelOutsideBlock, LineNumber(i));
        }
    }
    // A file with neither cut is no pattern of this format.
    if (!holdsPattern[1] && !holdsPattern[2])
        return FailRead(why, FileFormatError, ReasonNoPatternBlock);
    antenna.Comments = comments.join(MsiLineBreak);
    antenna.EHPlanes = true;
    TakeReadPatterns(antenna, holdsPattern);
    return FileOk;
}

} // namespace

// True when every plane from 3 up is empty, whatever planes 1 and 2 hold.
bool MsiHoldsAntenna(const TAntenna& antenna) {
    for (int plane = 3; plane <= PlaneCount; ++plane) {
        if (!antenna.Plans[plane].Empty)
            return false;
    }
    return true;
}

// Gives an empty list for an antenna with patterns beyond plane 2. Otherwise it gives NAME, the
// fixed GAIN line, COMMENT when the comments leave text on one line, then blocks for the planes
// that hold patterns.
QStringList AntennaMsiLines(const TAntenna& antenna) {
    if (!MsiHoldsAntenna(antenna))
        return {};
    QStringList lines;
    lines << QStringLiteral("NAME ") + AntennaName(antenna);
    lines << QStringLiteral("GAIN 0 dBi");
    if (const QString comment = OneLine(antenna.Comments); !comment.isEmpty())
        lines << QStringLiteral("COMMENT ") + comment;
    for (const MsiBlock& block : MsiBlocks) {
        if (!antenna.Plans[block.plane].Empty)
            AppendBlock(lines, block, antenna.Plans[block.plane]);
    }
    return lines;
}

// A null antenna, or one with patterns beyond plane 2, fails before anything is written.
int ExportAntennaMsi(const TAntenna* antenna, const QString& fileName) {
    if (!antenna || !MsiHoldsAntenna(*antenna))
        return FileWriteFailed;
    return WriteBytesAtomically(fileName, ToCp1252(JoinTextLines(AntennaMsiLines(*antenna))))
               ? FileOk
               : FileWriteFailed;
}

// When why is null, the failure goes to a local record that is dropped. An unreadable device fails
// without being read.
int ImportMsiStream(TAntenna& antenna, QIODevice& stream, TReadFailure* why) {
    if (!stream.isReadable())
        return FileOtherFailure;
    TReadFailure unused;
    return ReadMsiLines(SplitTextLines(DecodeExchangeText(stream.readAll())), antenna,
                        why ? *why : unused);
}

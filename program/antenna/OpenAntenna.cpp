#include "OpenAntenna.h"

#include "AntennaFile.h"
#include "ExchangeFormats.h"
#include "Measurements.h"
#include "platform/MessageBox.h"
#include "platform/ProgramFolder.h"
#include "platform/Textes.h"

namespace {

int MessageOfResult(int result) {
    switch (result) {
    case FileNotAntenna:
        return 259;
    case FileReadError:
        return 260;
    case FileFormatError:
        return 267;
    case FileOtherFailure:
        return 268;
    default:
        return 0;
    }
}

void Warn(const QString& text) {
    MessageBox(text, Text(250), MB_OK | MB_ICONWARNING);
}

// A phased-array message: the file name, two carriage returns and the text.
void WarnPhasedArray(const QString& fileName, int message) {
    Warn(fileName + QStringLiteral("\r\r") + Text(message));
}

bool IsTextFileName(const QString& fileName) {
    return fileName.right(3).compare(QLatin1String("txt"), Qt::CaseInsensitive) == 0;
}

// The reader follows the name: text, an exchange format, else antenna data.
int ReadByName(TAntenna& antenna, const QString& fileName, TReadFailure* why) {
    if (IsTextFileName(fileName))
        return antenna.ImportText(fileName, why);
    if (const ExchangeFormat format = ExchangeFormatOfName(fileName);
        format != ExchangeFormat::None)
        return ImportExchangeFile(antenna, fileName, format, why);
    return antenna.LoadFromFile(fileName, why);
}

// A level above full scale is damage that no reader refuses: the file opens
// with its levels as read (so it saves back unchanged), and the user is told
// where the first such level lies, in the first pattern that holds one.
void WarnOfLevelAboveFullScale(const QString& fileName, const TAntenna& antenna) {
    for (int plane = 1; plane <= PlaneCount; ++plane) {
        const TPlan& plan = antenna.Plans[plane];
        if (plan.Empty)
            continue;
        if (const int degree = FirstLevelAboveFullScale(plan.Data); degree >= 0) {
            Warn(fileName + u'\r' + Text(780).arg(plane).arg(degree));
            return;
        }
    }
}

} // namespace

int ReadAntennaForSlot(const QString& fileName, int slot, std::unique_ptr<TAntenna>& antenna,
                       TReadFailure* why) {
    antenna.reset(TAntenna::Create());
    antenna->Reset(nullptr, ProgramFile(QStringLiteral("Tempo.ant")), slot);
    const int result = ReadByName(*antenna, fileName, why);
    if (result != FileOk)
        antenna.reset();
    else
        WarnOfLevelAboveFullScale(fileName, *antenna);
    return result;
}

void ReportReadFailure(const QString& fileName, int result, const TReadFailure& why) {
    const int message = MessageOfResult(result);
    if (message == 0)
        return;
    // What was wrong with the bytes goes on a line of its own under the
    // message of a damaged file.
    const QString reason =
        result == FileFormatError || result == FileOtherFailure ? ReadFailureText(why) : QString();
    Warn(fileName + u'\r' + Text(message) + (reason.isEmpty() ? QString() : u'\n' + reason));
}

int ChooseTargetSlot(TAntenna& antenna, const QString& fileName, int slot, int tabIndex,
                     bool slot6Empty, bool slot7Empty) {
    const bool twoPlaneTab = tabIndex == 0 || tabIndex == 1;
    if (!twoPlaneTab || antenna.PlanCount <= 2)
        return slot;
    antenna.EHPlanes = false;
    WarnPhasedArray(fileName, 265);
    for (const auto& [folderSlot, empty] : {std::pair{6, slot6Empty}, std::pair{7, slot7Empty}}) {
        if (empty) {
            antenna.AssignColors(folderSlot);
            return folderSlot;
        }
    }
    WarnPhasedArray(fileName, 266);
    return 0;
}

#include "AntennaInput.h"

#include "ConsoleMessages.h"
#include "antenna/OpenAntenna.h"

namespace {

constexpr int FirstFolderSlot = 2;
constexpr int PhasedArraySlot = 6;

} // namespace

std::optional<OpenedAntenna> ReadAntennaFile(const QString& fileName,
                                             MessagesToStandardError& messages) {
    messages.SetFile(fileName);
    OpenedAntenna opened;
    TReadFailure why;
    const int result = ReadAntennaForSlot(fileName, FirstFolderSlot, opened.antenna, &why);
    if (!opened.antenna) {
        ReportReadFailure(fileName, result, why);
        return std::nullopt;
    }
    TAntenna& antenna = *opened.antenna;
    opened.slot = FirstFolderSlot;
    // The program moves more than two patterns to a phased-array folder; the
    // notice it shows then says nothing a command line needs.
    if (antenna.PlanCount > 2) {
        opened.slot = PhasedArraySlot;
        antenna.EHPlanes = false;
        antenna.AssignColors(PhasedArraySlot);
    }
    for (TPlan& plan : antenna.Plans) {
        if (!plan.Empty)
            plan.Visible = true;
    }
    return opened;
}

/*
 * Chooses the PortIoKit: the installed one if set, else one ppdev kit created on first use.
 */
#include "PortIoKit.h"

#include "PpdevPortIoKit.h"

namespace daq {

namespace {
PortIoKit* installedKit = nullptr;
} // namespace

PortIoKit& portIoKit() {
    static PpdevPortIoKit ppdev;
    return installedKit ? *installedKit : ppdev;
}

void installPortIoKit(PortIoKit* kit) {
    installedKit = kit;
}

} // namespace daq

// Feeds arbitrary bytes to the simulated bench's pattern readers, through a
// file in memory read both as an exported text and as an antenna data file.
// A text pattern holds finite levels only.
#include "MemoryFile.h"

#include "PatternFile.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = WriteMemoryFile("pattern", data, size);
    if (const auto levels = sim::readTextPattern(path)) {
        for (const double level : *levels) {
            if (!std::isfinite(level))
                std::abort();
        }
    }
    sim::readAntennaPattern(path);
    return 0;
}

/*
 * Exports the three exclusive-or colour lookups: each turns both colours into lookup indices and
 * reads its depth's table at row first, column second, so any unknown colour acts as black.
 */
#include "ColorTables.h"
#include "Scrprobe.h"

namespace {

uint32_t lookUp(const scrprobe::ColorTable& table, const uint32_t* first, const uint32_t* second) {
    // Both pointers are dereferenced unchecked.
    return table[scrprobe::lookupIndex(*first)][scrprobe::lookupIndex(*second)];
}

} // namespace

extern "C" {

uint32_t FindColor_16(const uint32_t* first, const uint32_t* second) {
    return lookUp(scrprobe::xorTable16, first, second);
}

uint32_t FindColor_256(const uint32_t* first, const uint32_t* second) {
    return lookUp(scrprobe::xorTable256, first, second);
}

uint32_t FindColor_65536(const uint32_t* first, const uint32_t* second) {
    return lookUp(scrprobe::xorTable65536, first, second);
}
}

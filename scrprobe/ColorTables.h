// The sixteen standard colours and the exclusive-or result tables of the
// three display depths. A table's row is the first colour's lookup index,
// its column the second colour's.
#pragma once

#include <array>
#include <cstdint>

namespace scrprobe {

using ColorTable = std::array<std::array<uint32_t, 16>, 16>;

// Lookup index 0..15 of a standard colour; every other value gives 0 (black).
int lookupIndex(uint32_t color);

extern const ColorTable xorTable16;
extern const ColorTable xorTable256;
extern const ColorTable xorTable65536;

} // namespace scrprobe

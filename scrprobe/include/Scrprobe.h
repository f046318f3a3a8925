/* Scrprobe: screen colour depth and exclusive-or colour results.
 *
 * Colours are 32-bit values with red in the low byte, green in the second
 * byte and blue in the third; the high byte is 0. The colour functions know
 * the sixteen standard colours; any other value counts as black. */
#ifndef SCRPROBE_H
#define SCRPROBE_H

#include <stdint.h>

#if defined(SCRPROBE_BUILDING)
#define SCRPROBE_API __attribute__((visibility("default")))
#else
#define SCRPROBE_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Bits per pixel of the default screen: 8 for a palette display, 4 for a
 * display of 16 colours or fewer, otherwise the bits each pixel takes
 * (16 for a 15 or 16-bit screen, 24 or 32 for a 24-bit one ...).
 * 0 when no display can be opened. */
SCRPROBE_API int32_t Find_Res(void);

/* The colour that the exclusive-or raster operation gives for *first and
 * *second on a display of 16, 256 or 65536 colours. */
SCRPROBE_API uint32_t FindColor_16(const uint32_t* first, const uint32_t* second);
SCRPROBE_API uint32_t FindColor_256(const uint32_t* first, const uint32_t* second);
SCRPROBE_API uint32_t FindColor_65536(const uint32_t* first, const uint32_t* second);

#ifdef __cplusplus
}
#endif

#endif

#pragma once
// Per-channel palette map: each channel level indexes a table of 32-bit values; the four
// looked-up values are added into the output pixel.

#include <cstdint>

#include "gfx/Bitmap.h"

namespace gfx {

// A table of 256 entries per channel, or nullptr for that channel's identity (the level in its
// own byte: red L -> L << 16, alpha L -> L << 24). out = red[R] + green[G] + blue[B] + alpha[A]
// as a 32-bit sum (wrapping like the unsigned addition it is). dst must have src's size and may be src.
struct PaletteTables {
    const std::uint32_t* red = nullptr;
    const std::uint32_t* green = nullptr;
    const std::uint32_t* blue = nullptr;
    const std::uint32_t* alpha = nullptr;
};

void paletteMap(const Bitmap& src, Bitmap& dst, const PaletteTables& tables);

} // namespace gfx

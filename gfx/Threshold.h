#pragma once
// Threshold test of masked pixel values, and channel copy.

#include <cstdint>

#include "gfx/Bitmap.h"

namespace gfx {

enum class ThresholdOp { Less, LessOrEqual, Greater, GreaterOrEqual, Equal, NotEqual };

// For each pixel p of src: when (p & mask) op (threshold & mask), dst gets `color`; otherwise dst
// gets p when copySource is set and keeps its own pixel when not. Returns how many pixels passed.
// dst must have src's size and may be src.
std::int64_t threshold(const Bitmap& src, Bitmap& dst, ThresholdOp op, std::uint32_t threshold, std::uint32_t color,
                       std::uint32_t mask = 0xFFFFFFFF, bool copySource = false);

// Channel bits, as the copy below names them.
enum class Channel : std::uint8_t { Red = 1, Green = 2, Blue = 4, Alpha = 8 };

// Copies channel `from` of src into channel `to` of dst (same size; dst may be src).
// A dst without alpha keeps alpha 255 even when asked to receive it.
void copyChannel(const Bitmap& src, Bitmap& dst, Channel from, Channel to);

} // namespace gfx

#pragma once
// Compositing of an upper picture over a lower one in a blend mode, with an opacity.

#include <cstdint>

#include "gfx/BlendMode.h"
#include "gfx/Bitmap.h"

namespace gfx {

// The mode's value B for one channel (l lower, u upper, both 0..255), as a real number: the
// divisions by 255 are exact and the level is rounded once, after mixing. See BlendMode.h.
double blendValue(BlendMode mode, int l, int u);

// Composites n upper pixels over n lower pixels, in place in `lower`.
// The upper coverage is ua = upper alpha / 255 * opacity (opacity clamped to 0..1). Over a lower
// alpha la: result alpha = ua + la(1 - ua), result colour =
// (ua(1-la)u + ua la B + (1-ua) la l) / result alpha, rounded half up; over an opaque lower pixel
// that is l + (B - l) ua. Erase multiplies the lower alpha by (1 - ua) and keeps its colour; Layer
// composites as Normal. Where ua is 0 the lower pixel is left exactly as it was.
// lowerOpaque = true (a bitmap without alpha) keeps the lower alpha at 255.
void blendRow(std::uint32_t* lower, const std::uint32_t* upper, int n, BlendMode mode, double opacity,
              bool lowerOpaque = false);

// Whether an opaque upper row composited in this mode at this opacity simply replaces the lower
// row (normal or layer at full opacity), as blendRow() then does.
bool opaqueReplaces(BlendMode mode, double opacity);

// Composites `upper` over `lower` with its top-left corner at (x, y), clipped to `lower`.
void blend(Bitmap& lower, const Bitmap& upper, BlendMode mode, double opacity = 1.0, int x = 0, int y = 0);

} // namespace gfx

#pragma once
// Drop shadows and glows (outer and inner) of a picture's alpha.

#include "gfx/Bitmap.h"
#include "gfx/Filter.h"

namespace gfx {

// The mask is the source's alpha, moved by `distance` along `angle` (rounded to whole pixels),
// blurred like boxBlur() with blurX x blurY for the whole passes, except that beyond the edge it
// counts as transparent; then times strength (capped at 1), times alpha, in `color`.
// Outer: that shadow is drawn under the source. Inner: the same on the inverted mask (1 - alpha,
// 1 beyond the edge), drawn over the source where the source is opaque; the source's alpha is
// kept. A glow is a shadow of distance 0. The result has the source's size.
// dst must have src's size and may be src.
void dropShadow(const Bitmap& src, Bitmap& dst, const DropShadowFilter& filter);

} // namespace gfx

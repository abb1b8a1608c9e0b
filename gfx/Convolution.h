#pragma once
// 3 x 3 convolution of R, G and B; alpha is kept.

#include "gfx/Bitmap.h"
#include "gfx/Filter.h"

namespace gfx {

// Each colour channel becomes sum(weight * neighbour) / divisor (bias 0), rounded half up and
// clamped; pixels beyond the edge repeat the edge pixel; alpha is copied. A divisor of 0 counts
// as 1. dst must have src's size and may be src. Non-finite weights are refused (BitmapError).
void convolve3x3(const Bitmap& src, Bitmap& dst, const ConvolutionFilter& filter);

} // namespace gfx

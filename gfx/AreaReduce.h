#pragma once
// A picture averaged down by whole blocks, so that a smoothed draw reducing it by more than half
// does not alias.

#include "gfx/Bitmap.h"

namespace gfx {

// The source averaged by blocks of kx x ky pixels, the last block of a row or column averaging the
// pixels it has: alpha is the rounded mean of the alphas, each colour level the rounded mean
// weighted by alpha; a block without any alpha keeps its first pixel's colour at alpha 0. Blocks of
// opaque rows are summed in whole numbers a block row at a time.
Bitmap areaReduce(const Bitmap& src, int kx, int ky);

// The same with every block weighted by its alphas: the reference areaReduce() is checked against.
Bitmap areaReducePlain(const Bitmap& src, int kx, int ky);

} // namespace gfx

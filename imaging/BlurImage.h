#pragma once
// The box blur of a whole bitmap, in place: sx by sy pixels (fractions allowed), repeated for
// the whole part of quality (0.3 gives no pass).

#include "gfx/Bitmap.h"

namespace ZdImage {

void BlurImage(gfx::Bitmap& bitmap, double quality = 3, double sx = 30, double sy = 30);

} // namespace ZdImage

#pragma once
// A copy of a picture drawn over opaque white: the base every picture operation starts from.

#include "gfx/Bitmap.h"

namespace ZdImage {

// Whether every pixel is opaque: a bitmap without alpha channel, or one whose alpha is full
// throughout. Such a picture's opaque copy has its very colours.
bool isOpaque(const gfx::Bitmap& source);

gfx::Bitmap opaqueCopy(const gfx::Bitmap& source);

} // namespace ZdImage

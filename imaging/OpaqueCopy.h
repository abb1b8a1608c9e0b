#pragma once
// A copy of a picture drawn over opaque white: the base every picture operation starts from.

#include "gfx/Bitmap.h"

namespace ZdImage {

gfx::Bitmap opaqueCopy(const gfx::Bitmap& source);

} // namespace ZdImage

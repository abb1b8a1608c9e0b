#pragma once
// The picture the native savers and the iOS share expect: opaque, with the red and blue
// channels exchanged and green unchanged. Alpha is dropped (the colour channels are kept
// as they are, as if copied onto opaque white channel by channel).

#include "gfx/Bitmap.h"

namespace ZdImage {

gfx::Bitmap redBlueSwappedOpaque(const gfx::Bitmap& source);

} // namespace ZdImage

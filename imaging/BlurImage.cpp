/*
 * Blurs the caller's bitmap in place, returning quietly when it is empty.
 */
#include "imaging/BlurImage.h"

#include "gfx/BoxBlur.h"

namespace ZdImage {

void BlurImage(gfx::Bitmap& bitmap, double quality, double sx, double sy)
{
    if (bitmap.isNull())
        return;
    gfx::boxBlur(bitmap, sx, sy, quality);
}

} // namespace ZdImage

/*
 * Makes a grey first and enhances its detail second, so the second step sees no colour.
 */
#include "effects/HighContrastBW.h"

#include "imaging/BlackWhiteAs.h"
#include "imaging/EnhanceDetail2.h"

namespace ZdImage {

HighContrastBW::HighContrastBW(const gfx::Bitmap& source)
{
    const gfx::Bitmap grey = BlackWhiteAs(source, 0).takeBitmapData();
    bitmapData_ = EnhanceDetail2(grey, 1, 1.2).takeBitmapData();
}

} // namespace ZdImage

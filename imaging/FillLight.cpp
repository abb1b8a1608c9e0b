/*
 * Builds a negative grey layer when none is held, then lays it over the source; disposser()
 * empties it, which makes the next call build anew.
 */
#include "imaging/FillLight.h"

#include "gfx/Layer.h"
#include "gfx/PixelMath.h"
#include "imaging/BlackWhiteAs.h"
#include "imaging/BlurImage.h"
#include "imaging/InvertImage.h"
#include "imaging/TwoImageBlend.h"

namespace ZdImage {

void FillLight::call(const gfx::Bitmap& source, double amount)
{
    gfx::requireNotNull(source, "FillLight");
    if (invert_.isNull()) {
        gfx::Bitmap grey = BlackWhiteAs(source, 3).takeBitmapData();
        invert_ = InvertImage(grey).takeBitmapData();
        // Both blur sizes follow the width: 900 pixels give 30.
        const double size = source.width() / 30.0;
        BlurImage(invert_, 3, size, size);
    }
    const gfx::Layer bottom = gfx::Layer::ofBitmap(source);
    gfx::Layer top = gfx::Layer::ofBitmap(invert_);
    top.opacity = amount / 100;
    // The picture takes the size of the current source, not that of the held layer.
    bitmapData_ = TwoImageBlend(bottom, top, source.width(), source.height(), gfx::BlendMode::Overlay).takeBitmapData();
}

void FillLight::disposser()
{
    invert_ = gfx::Bitmap();
}

} // namespace ZdImage

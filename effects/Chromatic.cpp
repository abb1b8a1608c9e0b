/*
 * Builds the effect in three layers: a muted copy of the photo, a coloured gradient over it, and
 * the mix of both screened back onto the untouched photo. The vignette comes last, so it acts on
 * the light as well as on the photo.
 */
#include "effects/Chromatic.h"

#include <numbers>

#include "effects/RecipeSteps.h"
#include "imaging/ColorMatrix.h"
#include "imaging/Vignette.h"

namespace ZdImage {

Chromatic::Chromatic(const gfx::Bitmap& source, std::uint32_t first, std::uint32_t second, std::uint32_t third,
                     gfx::BlendMode)
{
    const int w = source.width(), h = source.height();
    // Declared outside the block so that the gradient is released at the closing brace, before the
    // next full-size pictures are made.
    gfx::Bitmap lit;
    {
        // The stops sit at the start, middle and end of a 0 to 255 scale, and the angle is about
        // -55 degrees. With the default arguments the three colours are equal, so the light is one
        // flat colour.
        const gfx::Bitmap light =
            gradientRect(w, h, {{first, 0}, {second, 128}, {third, 255}}, -std::numbers::pi / 3.27);
        // curved returns a new picture; source has to stay unchanged because it is the base of the
        // screen below.
        gfx::Bitmap muted = curved(source, "contrast");
        ColorMatrix saturation;
        saturation.adjustSaturation(-30);
        colourMatrix(muted, saturation.toArray());
        // The light covers 56 percent and the muted copy keeps 44: light 255 over muted 100 gives
        // about 187.
        lit = layOnto(std::move(muted), light, gfx::BlendMode::Normal, 0.56);
    }
    // Screening only lightens. With photo 100 and lit 187 the full screen is about 214, and at
    // strength 0.7 the result is about 180.
    gfx::Bitmap screened = lay(source, lit, gfx::BlendMode::Screen, 0.7);
    bitmapData_ = Vignette(std::move(screened), 20).takeBitmapData();
}

} // namespace ZdImage

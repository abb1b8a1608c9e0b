/*
 * Turns a photo into a toned grey with darkened borders and lays it over a stretched texture in
 * hard light. One preset number is known; any other gives a copy of the source.
 */
#include "effects/PINHOLE.h"

#include "effects/RecipeSteps.h"
#include "imaging/BlackWhiteAs.h"
#include "imaging/BlurImage.h"
#include "imaging/Sigmoid.h"
#include "imaging/ZandrelDropShadowFilter.h"

namespace ZdImage {

PINHOLE::PINHOLE(const gfx::Bitmap& source, int preset, bool isThumb)
{
    if (preset != 2) {
        bitmapData_ = unknownPreset("PINHOLE", std::to_string(preset), source);
        return;
    }
    preset_2(source, isThumb);
}

void PINHOLE::preset_2(const gfx::Bitmap& source, bool isThumb)
{
    const int w = source.width(), h = source.height();
    // Declared outside the block so that the grey, toned and lifted bitmaps are freed before the
    // texture is decoded.
    gfx::Bitmap shaded;
    {
        gfx::Bitmap grey = BlackWhiteAs(source, 3).takeBitmapData();
        BlurImage(grey, 3, 1.5, 1.5);
        const gfx::Bitmap toned = Sigmoid(grey, 0.3, 0.75).takeBitmapData();
        const gfx::Bitmap lifted = layOnto(std::move(grey), toned, gfx::BlendMode::Screen);
        shaded = ZandrelDropShadowFilter(lifted, w / 10.0, w / 10.0, 0x000000, true, 10, 1.5).takeBitmapData();
    }
    bitmapData_ = layOnto(textureFit(isThumb ? "pinhole_thumb.jpg" : "pinhole.jpg", w, h), shaded,
                          gfx::BlendMode::HardLight);
}

} // namespace ZdImage

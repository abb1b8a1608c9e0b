/*
 * Combines the photo, a grunge texture and a threshold picture in one of two layer orders. The
 * flag is stored before the preset runs, because both presets read it to pick the texture file;
 * other presets go to unknownPreset.
 */
#include "effects/Grungy.h"

#include "effects/RecipeSteps.h"
#include "imaging/AdjustableThreshold.h"

namespace ZdImage {

Grungy::Grungy(const gfx::Bitmap& source, int preset, bool thumb) : isThumb(thumb)
{
    if (preset == 1)
        preset_1(source);
    else if (preset == 2)
        preset_2(source);
    else
        bitmapData_ = unknownPreset("Grungy", std::to_string(preset), source);
}

void Grungy::preset_1(const gfx::Bitmap& source)
{
    gfx::Bitmap grimy;
    {
        // Here the texture is the base and the photo is the hard-light layer.
        grimy = layOnto(textureFit(isThumb ? "grunge1_thumb.jpg" : "grunge1.jpg", source.width(), source.height()),
                        source, gfx::BlendMode::HardLight);
    }
    // The limits are 102 and 127.5 on the 0 to 255 scale.
    const gfx::Bitmap ink = AdjustableThreshold(source, 0.4 * 255, 0.5 * 255).takeBitmapData();
    bitmapData_ = layOnto(std::move(grimy), ink, gfx::BlendMode::Multiply);
}

void Grungy::preset_2(const gfx::Bitmap& source)
{
    const gfx::Bitmap grunge = textureFit(isThumb ? "grunge6_thumb.jpg" : "grunge6.jpg", source.width(), source.height());
    // The threshold picture is the base this time, with limits 56.1 and 158.1.
    bitmapData_ = layOnto(AdjustableThreshold(source, 0.22 * 255, 0.62 * 255).takeBitmapData(), grunge,
                          gfx::BlendMode::Overlay);
}

} // namespace ZdImage

/*
 * Makes a grey copy of the photo and uses it to darken or lighten a paper texture stretched or cut
 * to the photo's size by textureFit.
 */
#include "effects/Cyanotype.h"

#include "effects/RecipeSteps.h"
#include "imaging/BlackWhiteAs.h"

namespace ZdImage {

Cyanotype::Cyanotype(const gfx::Bitmap& source, int preset, bool isThumb)
{
    // Checked first, so an unknown preset costs neither the grey copy nor the texture.
    if (preset != 1) {
        bitmapData_ = unknownPreset("Cyanotype", std::to_string(preset), source);
        return;
    }
    const gfx::Bitmap grey = BlackWhiteAs(source, 2).takeBitmapData();
    // The texture is the base and the grey the top layer, and in hard light the top decides: dark
    // greys multiply, light ones screen. On a texture level of 200, grey 64 gives about 100 and
    // grey 192 about 228. The thumbnail flag changes only which texture file is used.
    bitmapData_ = layOnto(textureFit(isThumb ? "cyanotype_thumb.jpg" : "cyanotype.jpg", source.width(), source.height()),
                          grey, gfx::BlendMode::HardLight);
}

} // namespace ZdImage

#include "effects/Vintage.h"

#include "effects/RecipeSteps.h"
#include "gfx/DrawBitmap.h"
#include "imaging/DuoTone2.h"
#include "imaging/EnhanceDetail2.h"

namespace ZdImage {

Vintage::Vintage(const gfx::Bitmap& source, std::uint32_t lightColour, std::uint32_t darkColour, int preset)
{
    if (preset == 1) {
        // The tint of the grey by blue follows from the blue level alone.
        gfx::Bitmap tinted = mapLevelsOfChannel(source, 0, [&](const gfx::Bitmap& grey) {
            return DuoTone2(grey, lightColour, darkColour).takeBitmapData();
        });
        const gfx::Bitmap detailed = EnhanceDetail2(tinted, 1, 1.3).takeBitmapData();
        if (!opaquePixels(source)) {
            bitmapData_ = lay(source, detailed, gfx::BlendMode::Normal, 0.6);
            return;
        }
        // The tint is spent once its detail is taken: an opaque source is copied into it and
        // takes the detail there, as it would on a new picture.
        gfx::copyPixels(tinted, source, QRect(0, 0, source.width(), source.height()), 0, 0);
        bitmapData_ = layOnto(std::move(tinted), detailed, gfx::BlendMode::Normal, 0.6);
        return;
    }
    if (preset == 2) {
        bitmapData_ = mapLevels(source, [](const gfx::Bitmap& s) {
            const int w = s.width(), h = s.height();
            const gfx::Bitmap contrasty = curved(s, "contrast");
            const gfx::Bitmap lilac = solid(w, h, 0x6C4586), purple = solid(w, h, 0x520C82);
            return stack(w, h,
                         {{&contrasty},
                          {&s, gfx::BlendMode::Screen},
                          {&lilac, gfx::BlendMode::Lighten, 0.73},
                          {&purple, gfx::BlendMode::Overlay, 0.6}});
        });
        return;
    }
    bitmapData_ = unknownPreset("Vintage", std::to_string(preset), source);
}

} // namespace ZdImage

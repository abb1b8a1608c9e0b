/*
 * Picks one of two toning recipes by preset number and leaves the result in bitmapData_; any other
 * number takes its picture from unknownPreset.
 */
#include "effects/Silver.h"

#include <numbers>

#include "effects/DuoTone.h"
#include "effects/RecipeSteps.h"
#include "effects/Sepia.h"
#include "imaging/Sigmoid.h"

namespace ZdImage {

Silver::Silver(const gfx::Bitmap& source, int preset)
{
    if (preset == 1) {
        gfx::Bitmap toned = Sigmoid(source, 0.01, 0.85).takeBitmapData();
        // The curve changes toned in place, so it has to run before Sepia reads the picture.
        curve(toned, "contrast");
        bitmapData_ = Sepia(toned, 0xCFC8B1).takeBitmapData();
        return;
    }
    if (preset == 2) {
        // The gradient is turned a quarter circle and made at the photo's size, so it covers the
        // whole duotone.
        const gfx::Bitmap shade = gradientRect(source.width(), source.height(),
                                               {{0x30828C, 0}, {0x383A37, 128}, {0x000000, 255}}, -std::numbers::pi / 2);
        bitmapData_ = layOnto(DuoTone(source, 0xEEEEEE, 0x30828C).takeBitmapData(), shade, gfx::BlendMode::Overlay, 0.56);
        return;
    }
    bitmapData_ = unknownPreset("Silver", std::to_string(preset), source);
}

} // namespace ZdImage

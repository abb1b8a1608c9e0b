#pragma once
// Pop art: two 2 x 2 mosaics of tinted copies and five threshold posters coloured by gradients.

#include <cstdint>
#include <string_view>

#include "gfx/BlendMode.h"
#include "imaging/ImageObject.h"

namespace ZdImage {

class PopArt : public ImageObject {
public:
    // The box (boxWidth x boxHeight) is read by the mosaics only: the thumbnail size in the
    // thumbnail pass, the source's own size otherwise; a box of no size counts as the source's.
    // Every picture has the source's size: a mosaic of an odd-sized photo is clipped to it.
    explicit PopArt(const gfx::Bitmap& source, std::string_view preset = "popArt1", int boxWidth = 0,
                    int boxHeight = 0);

private:
    void preset_1(const gfx::Bitmap& source, int boxWidth, int boxHeight);
    void preset_2(const gfx::Bitmap& source, int boxWidth, int boxHeight);
    void preset_4(const gfx::Bitmap& source, std::uint32_t first = 0x0A00B2, std::uint32_t middle = 0xFF0000,
                  std::uint32_t last = 0xFFFC00, gfx::BlendMode mode = gfx::BlendMode::Screen);
    void preset_5(const gfx::Bitmap& source);
    void preset_6(const gfx::Bitmap& source);
    void preset_7(const gfx::Bitmap& source);
};

} // namespace ZdImage

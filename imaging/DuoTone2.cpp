#include "imaging/DuoTone2.h"

#include <array>

#include "gfx/PixelMath.h"
#include "imaging/OpaqueCopy.h"

namespace ZdImage {

DuoTone2::DuoTone2(const gfx::Bitmap& source, std::uint32_t lightColour, std::uint32_t shadowColour)
{
    gfx::requireNotNull(source, "DuoTone2");
    bitmapData_ = opaqueCopy(source);
    // Each layer is drawn into a picture of whole levels: the grey is rounded, each multiply is
    // rounded, and the add sums the two rounded levels.
    std::array<std::array<std::uint32_t, 256>, 3> light{}, shadow{};
    for (int c = 0; c < 3; ++c) {
        const int shift = 16 - 8 * c;
        const int lc = int((lightColour >> shift) & 0xFF), sc = int((shadowColour >> shift) & 0xFF);
        for (int v = 0; v < 256; ++v) {
            light[std::size_t(c)][std::size_t(v)] = std::uint32_t(gfx::roundLevel(v * lc / 255.0));
            shadow[std::size_t(c)][std::size_t(v)] = std::uint32_t(gfx::roundLevel((255 - v) * sc / 255.0));
        }
    }
    const std::size_t n = std::size_t(bitmapData_.pixelCount());
    std::uint32_t* p = bitmapData_.data();
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t s = p[i];
        const int r = gfx::redOf(s), g = gfx::greenOf(s), b = gfx::blueOf(s);
        const std::size_t grey = std::size_t(gfx::roundLevel(0.3 * r + 0.6 * g + 0.1 * b));
        const std::uint32_t ro = std::min(255u, light[0][grey] + shadow[0][std::size_t(r)]);
        const std::uint32_t go = std::min(255u, light[1][grey] + shadow[1][std::size_t(g)]);
        const std::uint32_t bo = std::min(255u, light[2][grey] + shadow[2][std::size_t(b)]);
        p[i] = 0xFF000000u | ro << 16 | go << 8 | bo;
    }
}

} // namespace ZdImage

#pragma once
// Small bitmaps written out pixel by pixel, for tests that show a rounding fault.

#include <cstdint>
#include <initializer_list>

#include "gfx/Bitmap.h"

namespace testpix {

inline gfx::Bitmap solid(int w, int h, std::uint32_t argb, bool transparent = false)
{
    return gfx::Bitmap(w, h, transparent, argb | (transparent ? 0u : 0xFF000000u));
}

// One row of pixels.
inline gfx::Bitmap row(std::initializer_list<std::uint32_t> pixels, bool transparent = false)
{
    gfx::Bitmap b(int(pixels.size()), 1, transparent);
    int x = 0;
    for (std::uint32_t p : pixels)
        b.setPixel(x++, 0, p);
    return b;
}

inline int red(const gfx::Bitmap& b, int x, int y = 0) { return gfx::redOf(b.pixel(x, y)); }
inline int green(const gfx::Bitmap& b, int x, int y = 0) { return gfx::greenOf(b.pixel(x, y)); }
inline int blue(const gfx::Bitmap& b, int x, int y = 0) { return gfx::blueOf(b.pixel(x, y)); }
inline std::uint32_t rgb(const gfx::Bitmap& b, int x, int y = 0) { return b.pixel(x, y) & 0xFFFFFF; }

} // namespace testpix

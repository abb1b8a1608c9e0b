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

// Pixels of every colour in no order, from a seed: with random alphas in a transparent bitmap,
// all opaque otherwise. Kernels that work a stretch at a time are checked against their plain
// rule on these.
inline gfx::Bitmap noise(int w, int h, bool transparent, std::uint32_t seed)
{
    gfx::Bitmap b(w, h, transparent);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            seed = seed * 1664525u + 1013904223u;
            b.setPixel(x, y, transparent ? seed : seed | 0xFF000000u);
        }
    return b;
}

inline int red(const gfx::Bitmap& b, int x, int y = 0) { return gfx::redOf(b.pixel(x, y)); }
inline int green(const gfx::Bitmap& b, int x, int y = 0) { return gfx::greenOf(b.pixel(x, y)); }
inline int blue(const gfx::Bitmap& b, int x, int y = 0) { return gfx::blueOf(b.pixel(x, y)); }
inline std::uint32_t rgb(const gfx::Bitmap& b, int x, int y = 0) { return b.pixel(x, y) & 0xFFFFFF; }

} // namespace testpix

#include "gfx/Transpose.h"

#include <algorithm>

namespace gfx {

namespace {
template <typename T, int Block>
void transposeBlocked(const T* src, std::ptrdiff_t ss, T* dst, std::ptrdiff_t ds, int w, int h)
{
    for (int by = 0; by < h; by += Block) {
        const int ey = std::min(h, by + Block);
        for (int bx = 0; bx < w; bx += Block) {
            const int ex = std::min(w, bx + Block);
            for (int x = bx; x < ex; ++x) {
                T* out = dst + x * ds;
                for (int y = by; y < ey; ++y)
                    out[y] = src[y * ss + x];
            }
        }
    }
}
} // namespace

void transpose32(const std::uint32_t* src, std::ptrdiff_t ss, std::uint32_t* dst, std::ptrdiff_t ds, int w, int h)
{
    transposeBlocked<std::uint32_t, 16>(src, ss, dst, ds, w, h);
}

void transpose8(const std::uint8_t* src, std::ptrdiff_t ss, std::uint8_t* dst, std::ptrdiff_t ds, int w, int h)
{
    transposeBlocked<std::uint8_t, 64>(src, ss, dst, ds, w, h);
}

} // namespace gfx

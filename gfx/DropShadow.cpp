#include "gfx/DropShadow.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "gfx/Blend.h"
#include "gfx/BoxBlur.h"
#include "gfx/PixelMath.h"

namespace gfx {

void dropShadow(const Bitmap& src, Bitmap& dst, const DropShadowFilter& f)
{
    requireSameSize(src, dst, "dropShadow");
    const double numbers[] = {f.distance, f.angle, f.alpha, f.strength};
    for (double v : numbers)
        if (!std::isfinite(v))
            throw BitmapError("dropShadow: distance, angle, alpha and strength must be finite");
    const int W = src.width(), H = src.height();
    const double rad = f.angle * std::numbers::pi / 180;
    const int dx = int(std::floor(f.distance * std::cos(rad) + 0.5));
    const int dy = int(std::floor(f.distance * std::sin(rad) + 0.5));
    const std::uint8_t outside = f.inner ? 255 : 0;

    std::vector<std::uint8_t> mask(std::size_t(W) * H);
    for (int y = 0; y < H; ++y) {
        const int sy = y - dy;
        std::uint8_t* m = &mask[std::size_t(y) * W];
        for (int x = 0; x < W; ++x) {
            const int sx = x - dx;
            if (sx < 0 || sy < 0 || sx >= W || sy >= H) {
                m[x] = outside;
                continue;
            }
            const int a = alphaOf(src.pixel(sx, sy));
            m[x] = std::uint8_t(f.inner ? 255 - a : a);
        }
    }
    boxBlurPlane(mask.data(), W, H, f.blurX, f.blurY, wholePasses(f.passes), outside);

    const double strength = std::max(0.0, f.strength), alpha = std::clamp(f.alpha, 0.0, 1.0);
    const std::uint32_t rgb = f.color & 0x00FFFFFFu;
    const std::uint32_t force = opaqueBits(dst);
    std::vector<std::uint32_t> shadow(static_cast<std::size_t>(W));
    for (int y = 0; y < H; ++y) {
        const std::uint8_t* m = &mask[std::size_t(y) * W];
        const std::uint32_t* in = src.row(y);
        std::uint32_t* out = dst.row(y);
        for (int x = 0; x < W; ++x) {
            const double cover = std::min(1.0, m[x] / 255.0 * strength) * alpha;
            shadow[std::size_t(x)] = rgb | (std::uint32_t(roundLevel(cover * 255)) << 24);
        }
        if (f.inner) {
            // Over the source, limited to it: the source's alpha stays, its colour moves toward
            // the shadow colour by the shadow's coverage.
            for (int x = 0; x < W; ++x) {
                const std::uint32_t p = in[x], s = shadow[std::size_t(x)];
                const std::uint32_t over = (p & 0x00FFFFFFu) | 0xFF000000u;
                std::uint32_t mixed = over;
                blendRow(&mixed, &s, 1, BlendMode::Normal, 1.0, true);
                out[x] = (mixed & 0x00FFFFFFu) | (p & 0xFF000000u) | force;
            }
        } else {
            // Under the source: the source composited over the shadow.
            for (int x = 0; x < W; ++x) {
                std::uint32_t under = shadow[std::size_t(x)];
                const std::uint32_t p = in[x];
                blendRow(&under, &p, 1, BlendMode::Normal, 1.0, false);
                out[x] = under | force;
            }
        }
    }
}

} // namespace gfx

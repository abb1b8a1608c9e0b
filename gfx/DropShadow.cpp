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
    // The shadow's alpha depends only on the blurred mask level.
    std::uint32_t coverOf[256];
    for (int level = 0; level < 256; ++level)
        coverOf[level] = std::uint32_t(roundLevel(std::min(1.0, level / 255.0 * strength) * alpha * 255)) << 24;
    std::vector<std::uint32_t> shadow(static_cast<std::size_t>(W)), mixed(static_cast<std::size_t>(W));
    for (int y = 0; y < H; ++y) {
        const std::uint8_t* m = &mask[std::size_t(y) * W];
        const std::uint32_t* in = src.row(y);
        std::uint32_t* out = dst.row(y);
        for (int x = 0; x < W; ++x)
            shadow[std::size_t(x)] = rgb | coverOf[m[x]];
        if (f.inner) {
            // Over the source, limited to it: the source's alpha stays, its colour moves toward
            // the shadow colour by the shadow's coverage.
            for (int x = 0; x < W; ++x)
                mixed[std::size_t(x)] = in[x] | 0xFF000000u;
            blendRow(mixed.data(), shadow.data(), W, BlendMode::Normal, 1.0, true);
            for (int x = 0; x < W; ++x)
                out[x] = (mixed[std::size_t(x)] & 0x00FFFFFFu) | (in[x] & 0xFF000000u) | force;
        } else {
            // Under the source: the source composited over the shadow.
            blendRow(shadow.data(), in, W, BlendMode::Normal, 1.0, false);
            for (int x = 0; x < W; ++x)
                out[x] = shadow[std::size_t(x)] | force;
        }
    }
}

} // namespace gfx

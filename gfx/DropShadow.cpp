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

    // The moved alpha, inverted for an inner shadow; rows and ends of rows that come from beyond
    // the edge take the outside level.
    std::vector<std::uint8_t> mask(std::size_t(W) * H);
    const int x0 = int(std::clamp<std::int64_t>(dx, 0, W)), x1 = int(std::clamp<std::int64_t>(std::int64_t(W) + dx, x0, W));
    const std::uint8_t flip = f.inner ? 255 : 0;
    for (int y = 0; y < H; ++y) {
        const int sy = y - dy;
        std::uint8_t* m = &mask[std::size_t(y) * W];
        if (sy < 0 || sy >= H) {
            std::fill(m, m + W, outside);
            continue;
        }
        std::fill(m, m + x0, outside);
        const std::uint32_t* in = src.row(sy);
        for (int x = x0; x < x1; ++x)
            m[x] = std::uint8_t((in[x - dx] >> 24) ^ flip);
        std::fill(m + x1, m + W, outside);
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
            // the shadow colour by the shadow's coverage. Where the coverage is nil the blend
            // leaves the source as it is, so only the stretches between are blended.
            auto covered = [&](int i) { return (shadow[std::size_t(i)] >> 24) != 0; };
            for (int x = 0; x < W;) {
                for (; x < W && !covered(x); ++x)
                    out[x] = in[x] | force;
                const int from = x;
                while (x < W && covered(x))
                    ++x;
                if (x == from)
                    continue;
                for (int i = from; i < x; ++i)
                    mixed[std::size_t(i)] = in[i] | 0xFF000000u;
                blendRow(mixed.data() + from, shadow.data() + from, x - from, BlendMode::Normal, 1.0, true);
                for (int i = from; i < x; ++i)
                    out[i] = (mixed[std::size_t(i)] & 0x00FFFFFFu) | (in[i] & 0xFF000000u) | force;
            }
        } else {
            // Under the source: the source composited over the shadow.
            blendRow(shadow.data(), in, W, BlendMode::Normal, 1.0, false);
            for (int x = 0; x < W; ++x)
                out[x] = shadow[std::size_t(x)] | force;
        }
    }
}

} // namespace gfx

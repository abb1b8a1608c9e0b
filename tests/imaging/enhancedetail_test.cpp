#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "gfx/Blend.h"
#include "gfx/BoxBlur.h"
#include "gfx/PixelMath.h"
#include "imaging/DetailLevels.h"
#include "imaging/EnhanceDetail2.h"
#include "imaging/OpaqueCopy.h"

using namespace ZdImage;

namespace {

// Every channel varied over smooth ramps and noise; alpha too when `transparent`.
gfx::Bitmap ramps(int w, int h, bool transparent)
{
    gfx::Bitmap b(w, h, transparent);
    std::uint32_t s = std::uint32_t(w * 131 + h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            s = s * 1664525u + 1013904223u;
            const int noise = int(s >> 25);
            const int alpha = transparent ? int((s >> 8) & 0xFF) : 255;
            b.setPixel(x, y, gfx::argb(alpha, (x * 9 + noise) & 0xFF, (y * 4 + noise / 2) & 0xFF, (x + y + noise) & 0xFF));
        }
    return b;
}

// The filter written out pixel by pixel: the opaque copy, its blur, the detail D of each pixel,
// the layer's grey E from D, and that grey in hard light over the copy at alpha.
gfx::Bitmap plainEnhanceDetail(const gfx::Bitmap& source, double alpha, double contrast, double divisor, double quality)
{
    gfx::Bitmap out = opaqueCopy(source);
    gfx::Bitmap blurred = out.clone();
    const double size = divisor != 0 ? source.width() / divisor : 0;
    gfx::boxBlur(blurred, size, size, quality);
    const double a = std::clamp(alpha, 0.0, 1.0);
    if (!(a > 0))
        return out;
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            const std::uint32_t s = out.pixel(x, y), b = blurred.pixel(x, y);
            int sum = 0;
            for (int shift : {16, 8, 0})
                sum += std::max(0, int((s >> shift) & 0xFF) - int((b >> shift) & 0xFF));
            const int d = std::min(255, int(std::floor(0.5 * sum + 0.5)));
            const int screened = gfx::roundLevel(gfx::blendValue(gfx::BlendMode::Screen, d, 0x7F));
            const int e = gfx::roundLevel(contrast * screened + (contrast - 1) * -128);
            std::uint32_t p = s;
            const std::uint32_t layer = gfx::argb(255, e, e, e);
            gfx::blendRow(&p, &layer, 1, gfx::BlendMode::HardLight, a, true);
            out.setPixel(x, y, p);
        }
    return out;
}

} // namespace

// Tables of the layer's grey and of the hard light, and the blurred copy taking the result in
// place: the very bytes of the filter written out, opaque or not, on sizes that leave partial
// bands and strips, for the settings the effects use and a few beyond.
TEST(EnhanceDetail2, SameBytesAsThePixelByPixelFilter)
{
    const struct {
        int w, h;
    } sizes[] = {{37, 23}, {64, 65}, {1, 1}, {300, 7}, {90, 61}};
    const struct {
        double alpha, contrast, divisor, quality;
    } settings[] = {{1, 1.3, 30, 2}, {1, 1.75, 30, 2}, {0.6, 1.4, 7, 3}, {1, 1, 30, 2}, {0.25, 2.5, 3.3, 1}, {0, 1.4, 30, 2}};
    for (const auto& size : sizes)
        for (bool transparent : {false, true}) {
            const gfx::Bitmap source = ramps(size.w, size.h, transparent);
            for (const auto& s : settings) {
                const gfx::Bitmap got = EnhanceDetail2(source, s.alpha, s.contrast, s.divisor, s.quality).takeBitmapData();
                const gfx::Bitmap want = plainEnhanceDetail(source, s.alpha, s.contrast, s.divisor, s.quality);
                ASSERT_EQ(got.transparent(), want.transparent());
                EXPECT_TRUE(got == want) << size.w << "x" << size.h << (transparent ? " transparent" : " opaque")
                                         << " alpha " << s.alpha << " contrast " << s.contrast << " divisor "
                                         << s.divisor;
            }
        }
}

// Eight pixels at a time against pixel by pixel: every length up to a few groups and a long run,
// random colours and alphas, and pixels far above their blur, where the level is capped.
TEST(DetailLevels, SameLevelsAsPixelByPixel)
{
    std::uint32_t seed = 5;
    auto next = [&] {
        seed = seed * 1664525u + 1013904223u;
        return seed;
    };
    for (int n : {0, 1, 7, 8, 9, 15, 16, 17, 31, 1000}) {
        std::vector<std::uint32_t> sharp(static_cast<std::size_t>(n)), blurred(sharp.size());
        for (std::size_t i = 0; i < sharp.size(); ++i) {
            sharp[i] = i % 3 == 0 ? next() | 0x00FFFFFFu : next();
            blurred[i] = i % 3 == 0 ? next() & 0xFF000000u : next();
        }
        std::vector<std::uint8_t> got(sharp.size() + 1, 7), want(sharp.size() + 1, 7);
        detailLevels(sharp.data(), blurred.data(), n, got.data());
        detailLevelsPlain(sharp.data(), blurred.data(), n, want.data());
        EXPECT_EQ(got, want) << n << " pixels";
    }
}

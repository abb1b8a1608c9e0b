#include "imaging/EnhanceDetail2.h"

#include <algorithm>
#include <array>

#include "gfx/Blend.h"
#include "gfx/BoxBlur.h"
#include "gfx/PixelMath.h"
#include "imaging/DetailLevels.h"
#include "imaging/OpaqueCopy.h"

namespace ZdImage {

EnhanceDetail2::EnhanceDetail2(const gfx::Bitmap& source, double alpha, double contrast, double blurDivisor,
                               double blurQuality)
{
    gfx::requireNotNull(source, "EnhanceDetail2");
    const double a = std::clamp(alpha, 0.0, 1.0);
    if (!(a > 0)) {
        bitmapData_ = opaqueCopy(source);
        return;
    }
    // The picture the detail is taken from and laid over: the source itself when it is opaque,
    // so that the blurred copy is the only new picture and takes the result in place.
    gfx::Bitmap base;
    if (!isOpaque(source))
        base = opaqueCopy(source);
    const gfx::Bitmap& lower = base.isNull() ? source : base;
    const double size = blurDivisor != 0 ? source.width() / blurDivisor : 0;
    gfx::Bitmap blurred(source.width(), source.height(), false, gfx::Bitmap::Unfilled{});
    gfx::boxBlur(lower, blurred, gfx::BlurFilter{size, size, blurQuality});

    // The detail level D (0..255) decides the whole grey of the layer E: D screened with mid-grey
    // 0x7F, then scaled by the contrast around 128, each step rounded as a drawn layer is.
    std::array<int, 256> layerE{};
    for (int d = 0; d < 256; ++d) {
        const int screened = gfx::roundLevel(gfx::blendValue(gfx::BlendMode::Screen, d, 0x7F));
        layerE[std::size_t(d)] = gfx::roundLevel(contrast * screened + (contrast - 1) * -128);
    }
    // Hard light of every (lower, upper) pair mixed in at alpha, a row of lower levels for each
    // upper one: the three channels of a pixel share E, so they read one row. A row is the
    // graphics layer's own blend of that grey over every level, worked out the first time a
    // stretch needs it, which spares a small picture most of the table.
    std::vector<std::uint8_t> hard(65536);
    std::array<bool, 256> made{};
    std::array<std::uint32_t, 256> levelsRow, greyRow;
    auto rowOf = [&](int e) {
        std::uint8_t* row = &hard[std::size_t(e) * 256];
        if (!made[std::size_t(e)]) {
            for (int l = 0; l < 256; ++l)
                levelsRow[std::size_t(l)] = gfx::argb(255, l, l, l);
            greyRow.fill(gfx::argb(255, e, e, e));
            gfx::blendRow(levelsRow.data(), greyRow.data(), 256, gfx::BlendMode::HardLight, a, true);
            for (int l = 0; l < 256; ++l)
                row[l] = std::uint8_t(gfx::redOf(levelsRow[std::size_t(l)]));
            made[std::size_t(e)] = true;
        }
        return row;
    };
    // The row each detail level reads, once found.
    std::array<const std::uint8_t*, 256> rowOfLevel{};

    // A stretch of pixels at a time: the detail levels, the rows they read, then the colours.
    constexpr int kStretch = 1024;
    std::uint8_t levels[kStretch];
    const std::int64_t n = blurred.pixelCount();
    for (std::int64_t start = 0; start < n; start += kStretch) {
        const int count = int(std::min<std::int64_t>(kStretch, n - start));
        const std::uint32_t* p = lower.data() + start;
        std::uint32_t* q = blurred.data() + start;
        detailLevels(p, q, count, levels);
        for (int i = 0; i < count; ++i)
            if (!rowOfLevel[levels[i]])
                rowOfLevel[levels[i]] = rowOf(layerE[levels[i]]);
        for (int i = 0; i < count; ++i) {
            const std::uint32_t s = p[i];
            const std::uint8_t* e = rowOfLevel[levels[i]];
            q[i] = 0xFF000000u | std::uint32_t(e[gfx::redOf(s)]) << 16 | std::uint32_t(e[gfx::greenOf(s)]) << 8
                   | e[gfx::blueOf(s)];
        }
    }
    bitmapData_ = std::move(blurred);
}

} // namespace ZdImage

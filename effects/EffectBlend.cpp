#include "effects/EffectBlend.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "gfx/Blend.h"
#include "gfx/DrawBitmap.h"

namespace effectblend {

namespace {

// The top-left corner of `picture` over the opaque `out`, as a normal draw at its own size.
void placeBase(gfx::Bitmap& out, const gfx::Bitmap& picture)
{
    if (picture.transparent())
        gfx::blend(out, picture, gfx::BlendMode::Normal, 1.0);
    else
        gfx::copyPixels(out, picture, QRect(0, 0, picture.width(), picture.height()), 0, 0);
}

// Normal blending of an opaque upper level `u` over an opaque lower level `l` at one opacity,
// for every pair of levels: the same sum and rounding as the graphics layer's blend, so the fast
// road and the general one give identical pixels.
class OpacityTable {
public:
    explicit OpacityTable(double op)
    {
        for (int u = 0; u < 256; ++u)
            for (int l = 0; l < 256; ++l) {
                const double v = (0.0 + op * 1.0 * u + (1 - op) * 1.0 * l) / 1.0;
                const double r = std::floor(v + 0.5);
                table_[std::size_t(u) * 256 + std::size_t(l)] = std::uint8_t(r <= 0 ? 0 : r >= 255 ? 255 : int(r));
            }
    }
    std::uint32_t mix(std::uint32_t lo, std::uint32_t up) const
    {
        const auto at = [&](int shift) {
            return std::uint32_t(table_[((up >> shift) & 0xFF) * 256 + ((lo >> shift) & 0xFF)]) << shift;
        };
        return 0xFF000000u | at(16) | at(8) | at(0);
    }

private:
    std::array<std::uint8_t, 256 * 256> table_{};
};

} // namespace

gfx::Bitmap onWhite(const gfx::Bitmap& picture)
{
    gfx::Bitmap out(picture.width(), picture.height(), false, 0xFFFFFFFF);
    placeBase(out, picture);
    return out;
}

namespace {

// Amounts are whole numbers on the slider: then every level is the exactly rounded
// (k * u + (100 - k) * l) / 100, in integers. The sum stays below 25600, where multiplying by
// 41944 and shifting by 22 divides by 100 exactly; unlike a division, that vectorises.
inline std::uint32_t div100(std::uint32_t v)
{
    return (v * 41944u) >> 22;
}

inline std::uint32_t mixWhole(std::uint32_t lo, std::uint32_t up, std::uint32_t k)
{
    const std::uint32_t j = 100 - k;
    const std::uint32_t r = div100(k * ((up >> 16) & 0xFF) + j * ((lo >> 16) & 0xFF) + 50);
    const std::uint32_t g = div100(k * ((up >> 8) & 0xFF) + j * ((lo >> 8) & 0xFF) + 50);
    const std::uint32_t b = div100(k * (up & 0xFF) + j * (lo & 0xFF) + 50);
    return 0xFF000000u | r << 16 | g << 8 | b;
}

// One row of whole-amount mixing; built for AVX2 too and picked at run time, since the
// baseline x86-64 has no vector 32-bit multiply.
[[gnu::target_clones("avx2", "default")]] void mixRowWhole(std::uint32_t* out, const std::uint32_t* lo,
                                                           const std::uint32_t* up, int n, std::uint32_t k)
{
    for (int x = 0; x < n; ++x)
        out[x] = mixWhole(lo[x], up[x], k);
}

bool opaqueRow(const std::uint32_t* row, int n)
{
    std::uint32_t all = 0xFFFFFFFFu;
    for (int x = 0; x < n; ++x)
        all &= row[x];
    return (all >> 24) == 0xFF;
}

} // namespace

gfx::Bitmap amountOver(const gfx::Bitmap& base, const gfx::Bitmap& result, double amount)
{
    gfx::Bitmap out;
    amountOver(out, base, result, amount);
    return out;
}

void amountOver(gfx::Bitmap& out, const gfx::Bitmap& base, const gfx::Bitmap& result, double amount)
{
    if (out.isNull() || !out.sameSize(result) || out.transparent())
        out = gfx::Bitmap(result.width(), result.height(), false, 0xFFFFFFFF);
    const bool baseCovers = !base.transparent() && base.width() >= result.width() && base.height() >= result.height();
    const double clamped = std::clamp(amount, 0.0, 100.0);
    const double op = clamped / 100.0;
    const bool whole = clamped == std::floor(clamped);
    // Whole amounts over an opaque base that covers the result read the base directly.
    const bool direct = baseCovers && whole && op > 0;
    if (!direct) {
        out.fill(0xFFFFFFFF);
        placeBase(out, base);
    }
    if (op <= 0)
        return;
    if (op >= 1 && !result.transparent()) {
        gfx::copyPixels(out, result, QRect(0, 0, result.width(), result.height()), 0, 0);
        return;
    }
    const std::uint32_t k = std::uint32_t(clamped);
    std::optional<OpacityTable> table;
    if (!whole)
        table.emplace(op);
    const int n = out.width();
    for (int y = 0; y < out.height(); ++y) {
        std::uint32_t* lo = out.row(y);
        const std::uint32_t* up = result.row(y);
        if (!opaqueRow(up, n)) {
            if (direct)
                std::copy_n(base.row(y), n, lo);
            gfx::blendRow(lo, up, n, gfx::BlendMode::Normal, op, true);
        } else if (whole) {
            mixRowWhole(lo, direct ? base.row(y) : lo, up, n, k);
        } else {
            for (int x = 0; x < n; ++x)
                lo[x] = table->mix(lo[x], up[x]);
        }
    }
}

} // namespace effectblend

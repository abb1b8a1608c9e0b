/*
 * Composites rows of packed 32-bit pixels, alpha in the top byte, over other rows in place.
 * blend() clips the upper bitmap to the lower one and hands each shared row to blendRow(), which
 * tries the cheap outcomes first: nothing to do, a plain copy, or the overlay kernel for a leading
 * part of the row. What is left goes to blendKernel(), which turns the run-time mode into a
 * template argument once per row, so the pixel loops contain no mode switch. No state is kept
 * between calls.
 */
#include "gfx/Blend.h"

#include <algorithm>
#include <cstdlib>

#include "gfx/OverlayKernel.h"
#include "gfx/PixelMath.h"

namespace gfx {

namespace {

// The mode's value B for one channel, in floating point so that the kernels vectorise.
template <BlendMode M>
inline float modeValue(float l, float u)
{
    constexpr float k = 1.0f / 255;
    if constexpr (M == BlendMode::Multiply)
        return l * u * k;
    else if constexpr (M == BlendMode::Screen)
        return l + u - l * u * k;
    else if constexpr (M == BlendMode::Overlay || M == BlendMode::HardLight) {
        // Both branches are computed and one is picked, which keeps the loop branch-free.
        const float dark = 2 * l * u * k, light = 255 - 2 * (255 - l) * (255 - u) * k;
        // Overlay and HardLight differ only in which level picks the branch. A key of 127 is still
        // dark and 128 is light: with u = 255, Overlay gives 254 for l = 127 and 255 for l = 128.
        const float key = M == BlendMode::Overlay ? l : u;
        return key <= 127.0f ? dark : light;
    }
    else if constexpr (M == BlendMode::Lighten)
        return std::max(l, u);
    else if constexpr (M == BlendMode::Darken)
        return std::min(l, u);
    else if constexpr (M == BlendMode::Add)
        return std::min(255.0f, l + u);
    else if constexpr (M == BlendMode::Subtract)
        return std::max(0.0f, l - u);
    else if constexpr (M == BlendMode::Difference)
        return std::abs(l - u);
    else
        return u;
}

// Over an opaque lower picture: l + (B - l) * ua, alpha stays 255.
template <BlendMode M>
[[gnu::always_inline]] inline void overOpaque(std::uint32_t* lower, const std::uint32_t* upper, int n, float opacity)
{
    // Folding the opacity into the 1/255 scale makes ua a coverage in 0..1 with one multiplication
    // per pixel. This relies on the opacity having been clamped already.
    const float k = opacity * (1.0f / 255);
    for (int i = 0; i < n; ++i) {
        const std::uint32_t lo = lower[i], up = upper[i];
        const float ua = float(up >> 24) * k;
        const float lr = float((lo >> 16) & 0xFF), lg = float((lo >> 8) & 0xFF), lb = float(lo & 0xFF);
        const float ur = float((up >> 16) & 0xFF), ug = float((up >> 8) & 0xFF), ub = float(up & 0xFF);
        // Multiply with l = 200, u = 100 and ua = 0.5 has B = 78.4, so the level is 200 - 121.6 *
        // 0.5 = 139.2, stored as 139. B itself is not rounded, so only one rounding error enters.
        const int r = floatLevel(lr + (modeValue<M>(lr, ur) - lr) * ua);
        const int g = floatLevel(lg + (modeValue<M>(lg, ug) - lg) * ua);
        const int b = floatLevel(lb + (modeValue<M>(lb, ub) - lb) * ua);
        // Zero coverage keeps the lower pixel exactly, whatever rounding would say.
        const std::uint32_t mixed = 0xFF000000u | (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | std::uint32_t(b);
        lower[i] = ua > 0 ? mixed : lo;
    }
}

// Over a lower picture with alpha la: alpha ua + la (1 - ua), colour
// (ua (1 - la) u + ua la B + (1 - ua) la l) / that alpha.
template <BlendMode M>
[[gnu::always_inline]] inline void overAny(std::uint32_t* lower, const std::uint32_t* upper, int n, float opacity)
{
    const float k = opacity * (1.0f / 255);
    for (int i = 0; i < n; ++i) {
        const std::uint32_t lo = lower[i], up = upper[i];
        const float ua = float(up >> 24) * k;
        const float la = float(lo >> 24) * (1.0f / 255);
        const float ra = ua + la * (1 - ua);
        // The max() guards against 0 / 0 where both are transparent; such pixels are kept below.
        const float inv = 1.0f / std::max(ra, 1e-6f);
        // The three weights are the shares of upper colour alone, mode value and lower colour
        // alone; divided by ra they add up to 1. With ua = la = 0.5, ra is 0.75 and each weight is
        // 1/3. Over a fully transparent lower pixel wb and wl are 0, so the hidden lower colour
        // has no influence.
        const float wu = ua * (1 - la) * inv, wb = ua * la * inv, wl = (1 - ua) * la * inv;
        const float lr = float((lo >> 16) & 0xFF), lg = float((lo >> 8) & 0xFF), lb = float(lo & 0xFF);
        const float ur = float((up >> 16) & 0xFF), ug = float((up >> 8) & 0xFF), ub = float(up & 0xFF);
        const int r = floatLevel(wu * ur + wb * modeValue<M>(lr, ur) + wl * lr);
        const int g = floatLevel(wu * ug + wb * modeValue<M>(lg, ug) + wl * lg);
        const int b = floatLevel(wu * ub + wb * modeValue<M>(lb, ub) + wl * lb);
        const int a = floatLevel(ra * 255);
        const std::uint32_t mixed =
            (std::uint32_t(a) << 24) | (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | std::uint32_t(b);
        lower[i] = ua > 0 ? mixed : lo;
    }
}

// Only the upper alpha matters here. A lower alpha of 200 under an opaque upper pixel at opacity
// 0.25 becomes 200 * 0.75 = 150, and the colour bits survive even when the alpha reaches 0.
[[gnu::always_inline]] inline void erase(std::uint32_t* lower, const std::uint32_t* upper, int n, float opacity)
{
    const float k = opacity * (1.0f / 255);
    for (int i = 0; i < n; ++i) {
        const std::uint32_t lo = lower[i];
        const float keep = 1 - float(upper[i] >> 24) * k;
        lower[i] = (lo & 0x00FFFFFFu) | (std::uint32_t(floatLevel(float(lo >> 24) * keep)) << 24);
    }
}

// Forced inlining places the loops inside each clone of blendKernel(), so they are compiled for
// that clone's instruction set; an ordinary call would run code built for the baseline.
template <BlendMode M>
[[gnu::always_inline]] inline void blendIn(std::uint32_t* lower, const std::uint32_t* upper, int n, float opacity, bool lowerOpaque)
{
    if (lowerOpaque)
        overOpaque<M>(lower, upper, n, opacity);
    else
        overAny<M>(lower, upper, n, opacity);
}

} // namespace

// The scalar counterpart of modeValue(): a formula changed in one must change in the other.
// Products are formed in int, at most 2 * 255 * 255, and only the division is in double.
double blendValue(BlendMode mode, int l, int u)
{
    switch (mode) {
    case BlendMode::Multiply:
        return l * u / 255.0;
    case BlendMode::Screen:
        return l + u - l * u / 255.0;
    case BlendMode::Overlay:
        return l <= 127 ? 2 * l * u / 255.0 : 255 - 2 * (255 - l) * (255 - u) / 255.0;
    case BlendMode::HardLight:
        return u <= 127 ? 2 * l * u / 255.0 : 255 - 2 * (255 - l) * (255 - u) / 255.0;
    case BlendMode::Lighten:
        return std::max(l, u);
    case BlendMode::Darken:
        return std::min(l, u);
    case BlendMode::Add:
        return std::min(255, l + u);
    case BlendMode::Subtract:
        return std::max(0, l - u);
    case BlendMode::Difference:
        return std::abs(l - u);
    // These modes have no formula of their own, so they yield the upper level.
    case BlendMode::Normal:
    case BlendMode::Layer:
    case BlendMode::Erase:
        break;
    }
    return u;
}

namespace {

// The kernels of every mode in one function, so that each is built for wide vectors as well.
[[gnu::target_clones("avx2", "default")]]
void blendKernel(std::uint32_t* lower, const std::uint32_t* upper, int n, BlendMode mode, float op, bool lowerOpaque)
{
    switch (mode) {
    case BlendMode::Erase:
        // Erase changes nothing but alpha, so a lower row that must stay opaque is left alone.
        if (!lowerOpaque)
            erase(lower, upper, n, op);
        return;
    case BlendMode::Multiply: return blendIn<BlendMode::Multiply>(lower, upper, n, op, lowerOpaque);
    case BlendMode::Screen: return blendIn<BlendMode::Screen>(lower, upper, n, op, lowerOpaque);
    case BlendMode::Overlay: return blendIn<BlendMode::Overlay>(lower, upper, n, op, lowerOpaque);
    case BlendMode::HardLight: return blendIn<BlendMode::HardLight>(lower, upper, n, op, lowerOpaque);
    case BlendMode::Lighten: return blendIn<BlendMode::Lighten>(lower, upper, n, op, lowerOpaque);
    case BlendMode::Darken: return blendIn<BlendMode::Darken>(lower, upper, n, op, lowerOpaque);
    case BlendMode::Add: return blendIn<BlendMode::Add>(lower, upper, n, op, lowerOpaque);
    case BlendMode::Subtract: return blendIn<BlendMode::Subtract>(lower, upper, n, op, lowerOpaque);
    case BlendMode::Difference: return blendIn<BlendMode::Difference>(lower, upper, n, op, lowerOpaque);
    case BlendMode::Normal:
    case BlendMode::Layer: return blendIn<BlendMode::Normal>(lower, upper, n, op, lowerOpaque);
    }
}

} // namespace

namespace {
// The opacity the kernels compute with: held to 0..1, NaN as 0.
float coverageOf(double opacity) { return float(std::clamp(std::isnan(opacity) ? 0.0 : opacity, 0.0, 1.0)); }
} // namespace

// Compares the clamped float the kernels use, so 1.5 counts as full opacity and NaN does not. The
// upper pixels are not looked at; the caller has to know they are opaque.
bool opaqueReplaces(BlendMode mode, double opacity)
{
    return (mode == BlendMode::Normal || mode == BlendMode::Layer) && coverageOf(opacity) == 1;
}

void blendRow(std::uint32_t* lower, const std::uint32_t* upper, int n, BlendMode mode, double opacity,
              bool lowerOpaque)
{
    const float op = coverageOf(opacity);
    if (op <= 0 || n <= 0)
        return;
    // The mode and opacity test comes first, so the row is scanned for alpha only when a copy is
    // possible. One pixel that is not opaque sends the whole row to the kernel.
    if (opaqueReplaces(mode, opacity) && allOpaque(upper, n)) {
        std::copy(upper, upper + n, lower);
        return;
    }
    if (lowerOpaque && (mode == BlendMode::Overlay || mode == BlendMode::HardLight)) {
        // The call reports how many leading pixels it finished. If it returns 96 of 100, both
        // pointers move on by 96 and blendKernel() mixes the last 4; a count left at 0 makes its
        // loop do nothing.
        const int done = overlayOverOpaque(lower, upper, n, op, mode == BlendMode::HardLight);
        lower += done;
        upper += done;
        n -= done;
    }
    blendKernel(lower, upper, n, mode, op, lowerOpaque);
}

void blend(Bitmap& lower, const Bitmap& upper, BlendMode mode, double opacity, int x, int y)
{
    requireNotNull(lower, "blend");
    requireNotNull(upper, "blend");
    // The overlap in lower coordinates, with exclusive ends. An upper picture 50 wide at x = -20
    // over a lower one 100 wide gives x0 = 0 and x1 = 30, read from upper column x0 - x = 20.
    // Since x0 >= x and y0 >= y, the upper offsets cannot be negative.
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(lower.width(), x + upper.width()), y1 = std::min(lower.height(), y + upper.height());
    if (x0 >= x1 || y0 >= y1)
        return;
    for (int yy = y0; yy < y1; ++yy)
        blendRow(lower.row(yy) + x0, upper.row(yy - y) + (x0 - x), x1 - x0, mode, opacity, !lower.transparent());
}

} // namespace gfx

#pragma once
// The filters a layer can carry, as plain values, and one entry point that applies any of them.
// Each filter also has its own function in its own header (ColorMatrixFilter.h, Convolution.h,
// BoxBlur.h, DropShadow.h); this header only gathers them for layers.

#include <array>
#include <cstdint>
#include <variant>

namespace gfx {

class Bitmap;

// Rows R, G, B, A of five values: out = m0*R + m1*G + m2*B + m3*A + m4, rounded, clamped 0..255.
struct ColorMatrixFilter {
    std::array<double, 20> matrix{1, 0, 0, 0, 0,  0, 1, 0, 0, 0,  0, 0, 1, 0, 0,  0, 0, 0, 1, 0};
};

// 3 x 3 weights in row order (top-left first), divided by the divisor (0 counts as 1);
// bias 0, alpha kept, pixels beyond the edge repeat the edge pixel.
struct ConvolutionFilter {
    std::array<double, 9> matrix{0, 0, 0, 0, 1, 0, 0, 0, 0};
    double divisor = 1;
};

// Box blur of blurX by blurY pixels, repeated for the whole part of passes.
struct BlurFilter {
    double blurX = 4;
    double blurY = 4;
    double passes = 1;
};

// A shadow (distance > 0) or glow (distance 0) of the picture's alpha; see DropShadow.h.
struct DropShadowFilter {
    double distance = 4;
    double angle = 45;            // degrees, 0 = to the right, 90 = down
    std::uint32_t color = 0x000000; // 24-bit RGB
    double alpha = 1;             // 0..1
    double blurX = 4;
    double blurY = 4;
    double strength = 1;
    double passes = 1;            // the whole part counts, as with BlurFilter
    bool inner = false;
};

using Filter = std::variant<ColorMatrixFilter, ConvolutionFilter, BlurFilter, DropShadowFilter>;

// Applies `filter` to src and writes the result into dst, which must have src's size and may be
// src itself. dst's transparent() flag decides whether alpha is kept at 255.
void applyFilter(const Bitmap& src, Bitmap& dst, const Filter& filter);

} // namespace gfx

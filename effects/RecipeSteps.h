#pragma once
// The steps that the effect recipes are written in: solids, tone curves, layers laid over one
// another, gradient rectangles, stretched textures. One place for each, so every recipe reads as
// the short chain it is.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "gfx/BlendMode.h"
#include "gfx/Bitmap.h"
#include "gfx/Gradient.h"

namespace ZdImage {

// A new opaque w x h bitmap of the colour 0xRRGGBB.
gfx::Bitmap solid(int w, int h, std::uint32_t colour);

// The tone curve of `key` applied in place; a key without a table leaves the bitmap as it is.
void curve(gfx::Bitmap& bitmap, std::string_view key);
gfx::Bitmap curved(const gfx::Bitmap& source, std::string_view key);

// A copy through the 20 values of a colour matrix (rows R, G, B, A).
gfx::Bitmap colourMatrixed(const gfx::Bitmap& source, const std::array<double, 20>& matrix);
void colourMatrix(gfx::Bitmap& bitmap, const std::array<double, 20>& matrix);

// `top` laid over `bottom` in `mode` at `opacity` on a new opaque white bitmap of bottom's size
// (TwoImageBlend); the bottom is drawn at bottomOpacity.
gfx::Bitmap lay(const gfx::Bitmap& bottom, const gfx::Bitmap& top, gfx::BlendMode mode, double opacity = 1,
                double bottomOpacity = 1);

// Whether every pixel is opaque: a bitmap of no alpha channel, or one whose alpha is full throughout.
bool opaquePixels(const gfx::Bitmap& bitmap);

// The same on a bottom that the recipe no longer needs: an opaque bottom takes the top in place,
// which gives the very same picture without first copying the bottom onto white.
gfx::Bitmap layOnto(gfx::Bitmap&& bottom, const gfx::Bitmap& top, gfx::BlendMode mode, double opacity = 1);

// Steps that change every channel level on its own, the same way at every pixel (tone curves,
// blends with a flat colour or with the picture itself, level offsets), so that the result is a
// table of the 256 levels per channel. The steps run once on those 256 levels and the picture is
// mapped through what they gave in a single pass: the same picture as running them at full size.
// A step that looks at neighbours or mixes channels must not be part of such a chain.
using LevelSteps = std::function<gfx::Bitmap(const gfx::Bitmap& levels)>;
gfx::Bitmap mapLevels(const gfx::Bitmap& source, const LevelSteps& steps);
void mapLevelsInPlace(gfx::Bitmap& bitmap, const LevelSteps& steps);
// The same for steps that start from one channel copied into all three (a grey by red, shift 16;
// by blue, shift 0): every output channel follows from that one channel of the source.
gfx::Bitmap mapLevelsOfChannel(const gfx::Bitmap& source, int shift, const LevelSteps& steps);

// Layers of one size composited bottom to top on a new opaque white bitmap of that size.
struct Ply {
    const gfx::Bitmap* bitmap;
    gfx::BlendMode mode = gfx::BlendMode::Normal;
    double opacity = 1;
};
gfx::Bitmap stack(int w, int h, std::initializer_list<Ply> plies);

// A w x h box on opaque white filled with a linear gradient of opaque stops {colour, ratio}.
struct Stop {
    std::uint32_t colour;
    int ratio;
};
gfx::Bitmap gradientRect(int w, int h, std::initializer_list<Stop> stops, double angle);

// The embedded texture `name` stretched with smoothing to exactly w x h over opaque white
// (transparent parts show white), scaled w / its width and h / its height. A texture that
// cannot be read is reported and stands as plain white.
gfx::Bitmap textureFit(std::string_view name, int w, int h);
gfx::Bitmap fitTexture(const gfx::Bitmap& texture, int w, int h);
// The embedded texture `name` as decoded, or a 1 x 1 white picture when it cannot be read.
gfx::Bitmap loadTexture(std::string_view name);

// A copy of the source for a preset or id that does not exist, said in a debug message.
gfx::Bitmap unknownPreset(const char* effect, std::string_view preset, const gfx::Bitmap& source);

} // namespace ZdImage

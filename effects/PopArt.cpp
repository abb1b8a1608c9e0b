/*
 * Builds every picture from a few flat colours, along two routes. The mosaics shrink the source to
 * one tile, tint it four ways and join the copies; the posters threshold the full-size source and
 * blend a gradient with it. The constructor picks the route by preset name and leaves the result
 * in bitmapData_. An unknown name gives a copy of the source.
 */
#include "effects/PopArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "effects/RecipeSteps.h"
#include "gfx/DrawBitmap.h"
#include "gfx/PixelMath.h"
#include "imaging/AdjustableThreshold.h"
#include "imaging/DuoTone2.h"
#include "imaging/EnhanceDetail2.h"
#include "imaging/FourImageFillSprt.h"
#include "imaging/OpaqueCopy.h"

namespace ZdImage {

namespace {

// A side rounded half up, never below one pixel.
int side(double v) { return std::max(1, int(std::floor(v + 0.5))); }

// The tile of a mosaic: the source fitted into half the box, never enlarged.
gfx::Bitmap mosaicTile(const gfx::Bitmap& source, int bw, int bh)
{
    const double W = source.width(), H = source.height();
    // If either side of the box is missing, both are replaced, so the proportions never mix box
    // and source.
    if (bw <= 0 || bh <= 0) {
        bw = source.width();
        bh = source.height();
    }
    // A source that already fits into half the box both ways is copied unscaled; one side too long
    // is enough to shrink it.
    if (!(2 * W > bw || 2 * H > bh))
        return opaqueCopy(source);
    // The larger ratio decides, so both sides fit: an 800 x 600 source in a 200 x 150 box gives s
    // = 1/8 and a 100 x 75 tile. With the source's own size as the box, s is 1/2.
    const double s = 1 / std::max(W / (bw / 2.0), H / (bh / 2.0));
    gfx::Bitmap tile(side(W * s), side(H * s), false, 0xFFFFFFFF);
    gfx::DrawOptions o;
    o.smoothing = true;
    o.matrix = QTransform::fromScale(s, s);
    gfx::drawBitmap(tile, source, o);
    return tile;
}

// The 2 x 2 mosaic of four equal tiles at the source's size: clipped where the halves were
// rounded up (an odd side gives one pixel more), otherwise (a box that differs from the source,
// a mosaic smaller than it included) stretched to it, so that every tile stays in the picture
// and reaches its edges.
gfx::Bitmap mosaic(gfx::Bitmap (&tiles)[4], int w, int h)
{
    gfx::Layer a = gfx::Layer::ofBitmap(tiles[0]), b = gfx::Layer::ofBitmap(tiles[1]),
               c = gfx::Layer::ofBitmap(tiles[2]), d = gfx::Layer::ofBitmap(tiles[3]);
    gfx::Bitmap whole = FourImageFillSprt(a, b, c, d).takeBitmapData();
    gfx::Bitmap out(w, h, false, 0xFFFFFFFF);
    const int extraW = whole.width() - w, extraH = whole.height() - h;
    // For a source 801 wide with its own size as the box, each tile is 401 wide and the mosaic
    // 802, so the extra column is cut off instead of resampling the whole picture. A negative
    // extra means that the mosaic is too small and must be stretched.
    if (extraW >= 0 && extraW <= 1 && extraH >= 0 && extraH <= 1) {
        gfx::copyPixels(out, whole, QRect(0, 0, whole.width(), whole.height()), 0, 0);
        return out;
    }
    gfx::DrawOptions o;
    o.smoothing = true;
    o.matrix = QTransform::fromScale(double(w) / whole.width(), double(h) / whole.height());
    gfx::drawBitmap(out, whole, o);
    return out;
}

constexpr double kDiagonal = -std::numbers::pi / 4;

gfx::Bitmap rainbow(int w, int h)
{
    return gradientRect(w, h,
                        {{0xFF0000, 0}, {0xFF00FF, 38}, {0x0000FF, 85}, {0x00FFFF, 128}, {0x00FF00, 170},
                         {0xFFFF00, 214}, {0xFF0000, 255}},
                        kDiagonal);
}

gfx::Bitmap poster(const gfx::Bitmap& source) { return AdjustableThreshold(source, 60, 150).takeBitmapData(); }

} // namespace

PopArt::PopArt(const gfx::Bitmap& source, std::string_view preset, int boxWidth, int boxHeight)
{
    gfx::requireNotNull(source, "PopArt");
    // Names are matched exactly. popArt4 and popArt8 run the same recipe with the same colours and
    // differ only in blend mode; popArt3 has no branch and falls through to the copy.
    if (preset == "popArt4")
        preset_4(source, 0x0A00B2, 0xFF0000, 0xFFFC00, gfx::BlendMode::Screen);
    else if (preset == "popArt1")
        preset_1(source, boxWidth, boxHeight);
    else if (preset == "popArt2")
        preset_2(source, boxWidth, boxHeight);
    else if (preset == "popArt5")
        preset_5(source);
    else if (preset == "popArt6")
        preset_6(source);
    else if (preset == "popArt7")
        preset_7(source);
    else if (preset == "popArt8")
        preset_4(source, 0x0A00B2, 0xFF0000, 0xFFFC00, gfx::BlendMode::Overlay);
    else
        bitmapData_ = unknownPreset("PopArt", preset, source);
}

void PopArt::preset_1(const gfx::Bitmap& source, int boxWidth, int boxHeight)
{
    gfx::Bitmap ink;
    {
        const gfx::Bitmap tile = mosaicTile(source, boxWidth, boxHeight);
        // The threshold runs once, on the shrunken tile, and its result serves all four tints; the
        // block then frees the tile.
        ink = AdjustableThreshold(tile, 102, 127).takeBitmapData();
    }
    gfx::Bitmap tiles[4];
    const std::uint32_t lights[4] = {0x00CE00, 0x00E6FF, 0xFFF700, 0xFF598E};
    for (int i = 0; i < 4; ++i)
        tiles[i] = DuoTone2(ink, lights[i], 0x000000).takeBitmapData();
    bitmapData_ = mosaic(tiles, source.width(), source.height());
}

void PopArt::preset_2(const gfx::Bitmap& source, int boxWidth, int boxHeight)
{
    const gfx::Bitmap tile = mosaicTile(source, boxWidth, boxHeight);
    const std::uint32_t colours[4][2] = {
        {0xB4F09B, 0xAD3232}, {0x9DF3F4, 0xCD35FF}, {0xEEEF84, 0x0088FF}, {0xF2B4E7, 0x2E7A00}};
    gfx::Bitmap tiles[4];
    for (int i = 0; i < 4; ++i) {
        // Unlike preset_1, this tints the continuous tones without a threshold, and enhances
        // detail after tinting, separately for each tile.
        const gfx::Bitmap tinted = DuoTone2(tile, colours[i][0], colours[i][1]).takeBitmapData();
        tiles[i] = EnhanceDetail2(tinted, 1, 1).takeBitmapData();
    }
    bitmapData_ = mosaic(tiles, source.width(), source.height());
}

void PopArt::preset_4(const gfx::Bitmap& source, std::uint32_t first, std::uint32_t middle, std::uint32_t last,
                      gfx::BlendMode mode)
{
    const gfx::Bitmap light = gradientRect(source.width(), source.height(),
                                           {{first, 0}, {middle, 128}, {last, 255}}, -std::numbers::pi / 2);
    // The poster is a temporary, so layOnto can blend into it in place when it is opaque.
    bitmapData_ = layOnto(poster(source), light, mode);
}

void PopArt::preset_5(const gfx::Bitmap& source)
{
    // Darken keeps the lower value per channel: black ink stays black, and white paper takes the
    // rainbow's colour.
    bitmapData_ = layOnto(poster(source), rainbow(source.width(), source.height()), gfx::BlendMode::Darken);
}

void PopArt::preset_6(const gfx::Bitmap& source)
{
    // Two stops of one colour make a flat band, and close stops a narrow transition: green holds
    // from 158 to 204 and turns orange by 208.
    const gfx::Bitmap stripes = gradientRect(source.width(), source.height(),
                                             {{0xFF0000, 51}, {0xFF0068, 58}, {0xFF00FF, 102}, {0x8300FF, 108},
                                              {0x0000FF, 153}, {0x00FF00, 158}, {0x00FF00, 204}, {0xFF8A00, 208},
                                              {0xFF8A00, 255}},
                                             kDiagonal);
    bitmapData_ = layOnto(poster(source), stripes, gfx::BlendMode::Overlay);
}

void PopArt::preset_7(const gfx::Bitmap& source)
{
    const int w = source.width(), h = source.height();
    // The tiles cover the sheet whole.
    gfx::Bitmap sheet(w, h, false, gfx::Bitmap::Unfilled{});
    {
        const gfx::Bitmap halftone = loadTexture("halftone.png");
        // Scales the halftone to an eighth of the picture's width, keeping its proportions: for an
        // 800-pixel picture and a 200-pixel texture, s is 0.5 and the tile is 100 wide.
        const double s = (w / 8.0) / halftone.width();
        // side() keeps the tile at least one pixel each way, which the loops below need in order
        // to advance.
        gfx::Bitmap tile(side(halftone.width() * s), side(halftone.height() * s), false, 0xFFFFFFFF);
        gfx::DrawOptions o;
        o.smoothing = true;
        o.matrix = QTransform::fromScale(s, s);
        gfx::drawBitmap(tile, halftone, o);
        // The sheet starts unfilled, so the steps must equal the tile's size to leave no gaps;
        // tiles at the right and bottom may reach past the edge.
        for (int y = 0; y < h; y += tile.height())
            for (int x = 0; x < w; x += tile.width())
                gfx::copyPixels(sheet, tile, QRect(0, 0, tile.width(), tile.height()), x, y);
    }
    const gfx::Bitmap colours = rainbow(w, h);
    const gfx::Bitmap ink = poster(source);
    // Order matters: the rainbow colours the ink first, then the halftone is overlaid on both at
    // 40 percent. Each ply holds only a pointer, so the bitmaps are named locals that live through
    // the call.
    bitmapData_ = stack(w, h, {{&ink}, {&colours, gfx::BlendMode::Darken}, {&sheet, gfx::BlendMode::Overlay, 0.4}});
}

} // namespace ZdImage

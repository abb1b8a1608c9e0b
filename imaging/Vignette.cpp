#include "imaging/Vignette.h"

#include <array>
#include <vector>

#include "gfx/Blend.h"
#include "gfx/BoxBlur.h"
#include "gfx/DropShadow.h"
#include "gfx/PixelMath.h"
#include "imaging/OpaqueCopy.h"
#include "imaging/VignetteShadow.h"

namespace ZdImage {

namespace {

using Levels = std::array<std::uint32_t, 256>;

// The shade the shadow leaves on opaque white where its blurred mask has each level: the shadow
// itself, unblurred, over a strip whose alpha steps through every level.
Levels shadeOfLevels(const gfx::DropShadowFilter& shadow)
{
    gfx::DropShadowFilter sharp = shadow;
    sharp.blurX = sharp.blurY = 0;
    gfx::Bitmap strip(256, 1, true, 0);
    for (int level = 0; level < 256; ++level)
        strip.setPixel(level, 0, gfx::argb(255 - level, 255, 255, 255));
    gfx::dropShadow(strip, strip, sharp);
    Levels shade;
    for (int level = 0; level < 256; ++level)
        shade[std::size_t(level)] = strip.pixel(level, 0) | 0xFF000000u;
    return shade;
}

// Whether multiplying by `shade` leaves every opaque pixel as it was. The mode works on each
// channel alone, so trying every level of grey tries every pixel.
bool multiplyLeaves(std::uint32_t shade)
{
    Levels greys, shades;
    for (int l = 0; l < 256; ++l)
        greys[std::size_t(l)] = gfx::argb(255, l, l, l);
    shades.fill(shade);
    Levels mixed = greys;
    gfx::blendRow(mixed.data(), shades.data(), 256, gfx::BlendMode::Multiply, 1.0, true);
    return mixed == greys;
}

// The shadow's blurred mask over an opaque w x h layer, without the whole plane: every row of the
// mask starts the same (0 inside, 255 beyond the edges), so the horizontal passes give one row
// for all; every column then starts as one level of that row throughout, so the vertical passes
// need run only once for each level that occurs. Row y of the mask is read through the runs of
// equal columns.
class EdgeMask {
public:
    struct Run {
        int from, to, column;
    };

    EdgeMask(int w, int h, const gfx::DropShadowFilter& shadow)
    {
        const int passes = gfx::wholePasses(shadow.passes);
        std::vector<std::uint8_t> across(std::size_t(w), 0);
        gfx::boxBlurPlane(across.data(), w, 1, shadow.blurX, 0, passes, 255);

        std::array<int, 256> columnOf;
        columnOf.fill(-1);
        std::vector<std::uint8_t> levels;
        for (int x = 0; x < w;) {
            const std::uint8_t v = across[std::size_t(x)];
            if (columnOf[v] < 0) {
                columnOf[v] = int(levels.size());
                levels.push_back(v);
            }
            int end = x + 1;
            while (end < w && across[std::size_t(end)] == v)
                ++end;
            runs_.push_back({x, end, columnOf[v]});
            x = end;
        }
        columns_ = int(levels.size());
        down_.resize(std::size_t(columns_) * std::size_t(h));
        for (int y = 0; y < h; ++y)
            std::copy(levels.begin(), levels.end(), down_.begin() + std::ptrdiff_t(y) * columns_);
        gfx::boxBlurPlane(down_.data(), columns_, h, 0, shadow.blurY, passes, 255);
    }

    const std::vector<Run>& runs() const { return runs_; }
    // The levels of row y, by column.
    const std::uint8_t* row(int y) const { return &down_[std::size_t(y) * std::size_t(columns_)]; }

private:
    std::vector<Run> runs_;
    int columns_ = 0;
    std::vector<std::uint8_t> down_;
};

} // namespace

// The shade is a grey that depends on the mask level alone, so each row of it is spread from the
// levels of its runs, and only the stretches that multiplying would change are blended.
Vignette::Vignette(const gfx::Bitmap& source, double amount)
{
    gfx::requireNotNull(source, "Vignette");
    bitmapData_ = opaqueCopy(source);
    darkenEdges(amount);
}

Vignette::Vignette(gfx::Bitmap&& source, double amount)
{
    gfx::requireNotNull(source, "Vignette");
    if (isOpaque(source)) {
        bitmapData_ = std::move(source);
        bitmapData_.setTransparent(false);
    } else {
        bitmapData_ = opaqueCopy(source);
    }
    darkenEdges(amount);
}

void Vignette::darkenEdges(double amount)
{
    const int w = bitmapData_.width(), h = bitmapData_.height();
    const double blur = vignetteBlur(w, amount);
    if (!(blur > 0))
        return;
    const gfx::DropShadowFilter shadow = vignetteShadow(blur);
    const EdgeMask mask(w, h, shadow);
    const Levels shadeOf = shadeOfLevels(shadow);
    // Skipping a stretch only saves work, so a level is skipped when its shade is white and
    // multiplying by white is found to leave every pixel; every other one is blended.
    const bool whiteLeaves = multiplyLeaves(0xFFFFFFFFu);
    std::array<bool, 256> leaves;
    for (std::size_t level = 0; level < 256; ++level)
        leaves[level] = whiteLeaves && shadeOf[level] == 0xFFFFFFFFu;

    std::vector<std::uint32_t> shade(static_cast<std::size_t>(w));
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* levels = mask.row(y);
        std::uint32_t* row = bitmapData_.row(y);
        int from = 0; // start of the stretch not yet blended
        auto blendUpTo = [&](int x) {
            if (x > from)
                gfx::blendRow(row + from, shade.data() + from, x - from, gfx::BlendMode::Multiply, 1.0, true);
        };
        for (const EdgeMask::Run& r : mask.runs()) {
            const std::uint8_t level = levels[r.column];
            if (leaves[level]) {
                blendUpTo(r.from);
                from = r.to;
                continue;
            }
            std::fill(shade.begin() + r.from, shade.begin() + r.to, shadeOf[level]);
        }
        blendUpTo(w);
    }
}

} // namespace ZdImage

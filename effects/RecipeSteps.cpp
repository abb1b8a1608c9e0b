#include "effects/RecipeSteps.h"

#include <array>
#include <stdexcept>

#include <QDebug>
#include <QImage>
#include <QString>

#include "effects/PaletteMapArray.h"
#include "gfx/Blend.h"
#include "gfx/ColorMatrixFilter.h"
#include "gfx/DrawBitmap.h"
#include "gfx/PaletteMap.h"
#include "gfx/PixelMath.h"
#include "imaging/OpaqueCopy.h"
#include "imaging/TwoImageBlend.h"

namespace ZdImage {

gfx::Bitmap solid(int w, int h, std::uint32_t colour) { return gfx::Bitmap(w, h, false, 0xFF000000u | colour); }

namespace {

gfx::PaletteTables tablesOf(const ToneCurveTable& t)
{
    auto data = [](const ToneCurveTable::Channel& c) { return c ? c->data() : nullptr; };
    return {data(t.r), data(t.g), data(t.b), nullptr};
}

// The 256 levels as one row of greys, 0 to 255.
gfx::Bitmap levelRamp()
{
    gfx::Bitmap ramp(256, 1, false);
    for (std::uint32_t v = 0; v < 256; ++v)
        ramp.data()[v] = 0xFF000000u | v * 0x010101u;
    return ramp;
}

// The per-channel tables of what the steps made of the ramp; `mask` keeps the bytes that each
// table adds (one channel's byte, or all three when one channel drives the whole colour).
void rampTables(const LevelSteps& steps, std::uint32_t mask0, std::uint32_t mask1, std::uint32_t mask2,
                std::array<std::array<std::uint32_t, 256>, 3>& tables)
{
    const gfx::Bitmap mapped = steps(levelRamp());
    if (mapped.width() != 256 || mapped.height() != 1)
        throw std::logic_error("level steps must keep the size of the 256 levels");
    const std::uint32_t masks[3] = {mask0, mask1, mask2};
    for (int c = 0; c < 3; ++c)
        for (std::size_t v = 0; v < 256; ++v)
            tables[std::size_t(c)][v] = mapped.data()[v] & masks[c];
}

// Only opaque pictures are mapped, so the alpha they keep is already the full alpha of the
// result, and the map need not look it up.
void mapThroughSteps(const gfx::Bitmap& source, gfx::Bitmap& out, const LevelSteps& steps)
{
    std::array<std::array<std::uint32_t, 256>, 3> t;
    rampTables(steps, 0xFF0000u, 0x00FF00u, 0x0000FFu, t);
    gfx::paletteMap(source, out, {t[0].data(), t[1].data(), t[2].data(), nullptr});
}

} // namespace

void curve(gfx::Bitmap& bitmap, std::string_view key)
{
    const PaletteMapArray tables;
    const ToneCurveTable* t = tables.getPaletteArray(key);
    if (!t) {
        qDebug() << "tone curve" << QString::fromUtf8(key.data(), qsizetype(key.size())) << "does not exist";
        return;
    }
    gfx::paletteMap(bitmap, bitmap, tablesOf(*t));
}

gfx::Bitmap curved(const gfx::Bitmap& source, std::string_view key)
{
    if (source.transparent()) {
        gfx::Bitmap copy = opaqueCopy(source);
        curve(copy, key);
        return copy;
    }
    const PaletteMapArray tables;
    const ToneCurveTable* t = tables.getPaletteArray(key);
    if (!t) {
        qDebug() << "tone curve" << QString::fromUtf8(key.data(), qsizetype(key.size())) << "does not exist";
        return source.clone();
    }
    gfx::Bitmap out(source.width(), source.height(), false, gfx::Bitmap::Unfilled{});
    gfx::paletteMap(source, out, tablesOf(*t));
    return out;
}

void colourMatrix(gfx::Bitmap& bitmap, const std::array<double, 20>& matrix)
{
    gfx::colorMatrix(bitmap, bitmap, matrix);
}

gfx::Bitmap colourMatrixed(const gfx::Bitmap& source, const std::array<double, 20>& matrix)
{
    gfx::Bitmap copy = opaqueCopy(source);
    colourMatrix(copy, matrix);
    return copy;
}

gfx::Bitmap lay(const gfx::Bitmap& bottom, const gfx::Bitmap& top, gfx::BlendMode mode, double opacity,
                double bottomOpacity)
{
    gfx::Layer under = gfx::Layer::ofBitmap(bottom);
    under.opacity = bottomOpacity;
    gfx::Layer over = gfx::Layer::ofBitmap(top);
    over.opacity = opacity;
    return TwoImageBlend(under, over, bottom.width(), bottom.height(), mode).takeBitmapData();
}

bool opaquePixels(const gfx::Bitmap& bitmap)
{
    if (!bitmap.transparent())
        return true;
    const std::uint32_t* p = bitmap.data();
    for (std::int64_t i = 0, n = bitmap.pixelCount(); i < n; ++i)
        if (p[i] < 0xFF000000u)
            return false;
    return true;
}

gfx::Bitmap layOnto(gfx::Bitmap&& bottom, const gfx::Bitmap& top, gfx::BlendMode mode, double opacity)
{
    if (!opaquePixels(bottom))
        return lay(bottom, top, mode, opacity);
    gfx::Bitmap out = std::move(bottom);
    out.setTransparent(false);
    gfx::blend(out, top, mode, opacity);
    return out;
}

gfx::Bitmap mapLevels(const gfx::Bitmap& source, const LevelSteps& steps)
{
    // A transparent picture laid over itself blends by its own alpha too, which no table of
    // levels can tell; such a picture takes the steps at its own size.
    if (!opaquePixels(source))
        return steps(source);
    gfx::Bitmap out(source.width(), source.height(), false, gfx::Bitmap::Unfilled{});
    mapThroughSteps(source, out, steps);
    return out;
}

void mapLevelsInPlace(gfx::Bitmap& bitmap, const LevelSteps& steps)
{
    if (!opaquePixels(bitmap))
        bitmap = steps(bitmap);
    else
        mapThroughSteps(bitmap, bitmap, steps);
}

gfx::Bitmap mapLevelsOfChannel(const gfx::Bitmap& source, int shift, const LevelSteps& steps)
{
    // A channel copied into grey ignores the source's alpha, so the map reads the raw channel:
    // one lookup per pixel, the whole colour of that level, made opaque.
    std::array<std::array<std::uint32_t, 256>, 3> t;
    rampTables(steps, 0xFFFFFFu, 0xFFFFFFu, 0xFFFFFFu, t);
    const std::uint32_t* driver = t[0].data();
    const int by = shift == 16 || shift == 8 ? shift : 0;
    gfx::Bitmap out(source.width(), source.height(), false, gfx::Bitmap::Unfilled{});
    const std::uint32_t* in = source.data();
    std::uint32_t* o = out.data();
    for (std::int64_t i = 0, n = source.pixelCount(); i < n; ++i)
        o[i] = driver[(in[i] >> by) & 0xFFu] | 0xFF000000u;
    return out;
}

gfx::Bitmap stack(int w, int h, std::initializer_list<Ply> plies)
{
    // An opaque bottom ply laid normally at full opacity and full size covers the white: the
    // stack starts as its copy.
    auto ply = plies.begin();
    const bool covers = ply != plies.end() && (ply->mode == gfx::BlendMode::Normal || ply->mode == gfx::BlendMode::Layer)
                        && ply->opacity >= 1 && ply->bitmap->width() == w && ply->bitmap->height() == h
                        && opaquePixels(*ply->bitmap);
    gfx::Bitmap out = covers ? gfx::Bitmap(w, h, false, gfx::Bitmap::Unfilled{}) : gfx::Bitmap(w, h, false, 0xFFFFFFFF);
    if (covers) {
        gfx::copyPixels(out, *ply->bitmap, QRect(0, 0, w, h), 0, 0);
        ++ply;
    }
    for (; ply != plies.end(); ++ply)
        gfx::blend(out, *ply->bitmap, ply->mode, ply->opacity);
    return out;
}

gfx::Bitmap gradientRect(int w, int h, std::initializer_list<Stop> stops, double angle)
{
    gfx::Gradient g;
    g.type = gfx::Gradient::Type::Linear;
    g.angle = angle;
    for (const Stop& s : stops)
        g.stops.push_back({s.colour, 1.0, s.ratio});
    gfx::Bitmap out(w, h, false, 0xFFFFFFFF);
    gfx::fillGradient(out, g);
    return out;
}

gfx::Bitmap loadTexture(std::string_view name)
{
    const QString path = QStringLiteral(":/effects/textures/") + QString::fromUtf8(name.data(), qsizetype(name.size()));
    const QImage image(path);
    if (image.isNull()) {
        qWarning() << "effect texture" << path << "cannot be read; white stands in for it";
        return gfx::Bitmap(1, 1, false, 0xFFFFFFFF);
    }
    return gfx::Bitmap::fromImage(image);
}

gfx::Bitmap textureFit(std::string_view name, int w, int h) { return fitTexture(loadTexture(name), w, h); }

gfx::Bitmap fitTexture(const gfx::Bitmap& texture, int w, int h)
{
    gfx::Bitmap out(w, h, false, 0xFFFFFFFF);
    gfx::DrawOptions o;
    o.smoothing = true;
    o.matrix = QTransform::fromScale(double(w) / texture.width(), double(h) / texture.height());
    gfx::drawBitmap(out, texture, o);
    return out;
}

gfx::Bitmap unknownPreset(const char* effect, std::string_view preset, const gfx::Bitmap& source)
{
    qDebug() << effect << "has no preset" << QString::fromUtf8(preset.data(), qsizetype(preset.size()))
             << "; the picture is a copy of the source";
    return opaqueCopy(source);
}

} // namespace ZdImage

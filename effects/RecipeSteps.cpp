#include "effects/RecipeSteps.h"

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

void curve(gfx::Bitmap& bitmap, std::string_view key)
{
    const PaletteMapArray tables;
    const ToneCurveTable* t = tables.getPaletteArray(key);
    if (!t) {
        qDebug() << "tone curve" << QString::fromUtf8(key.data(), qsizetype(key.size())) << "does not exist";
        return;
    }
    auto data = [](const ToneCurveTable::Channel& c) { return c ? c->data() : nullptr; };
    gfx::paletteMap(bitmap, bitmap, {data(t->r), data(t->g), data(t->b), nullptr});
}

gfx::Bitmap curved(const gfx::Bitmap& source, std::string_view key)
{
    gfx::Bitmap copy = opaqueCopy(source);
    curve(copy, key);
    return copy;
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

gfx::Bitmap stack(int w, int h, std::initializer_list<Ply> plies)
{
    gfx::Bitmap out(w, h, false, 0xFFFFFFFF);
    for (const Ply& p : plies)
        gfx::blend(out, *p.bitmap, p.mode, p.opacity);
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

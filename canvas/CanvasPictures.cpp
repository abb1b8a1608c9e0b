/*
 * Maps a picture name to its embedded SVG resource and renders it at the size asked for; the
 * palette is one such picture converted to a bitmap.
 */
#include "canvas/CanvasPictures.h"

#include "skins/SvgPicture.h"

namespace canvaspictures {

QImage render(const QString& name, QSize size)
{
    QString base = name;
    if (base.endsWith(QLatin1String("Ret")))
        base.chop(3);
    return skins::renderSvg(QStringLiteral(":/canvas/%1.svg").arg(base), size);
}

gfx::Bitmap palette(bool highDensity)
{
    const QSize size = highDensity ? QSize(1024, 512) : QSize(512, 256);
    return gfx::Bitmap::fromImage(render(QStringLiteral("hue_color_palette"), size));
}

} // namespace canvaspictures

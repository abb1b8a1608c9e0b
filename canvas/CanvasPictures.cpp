#include "canvas/CanvasPictures.h"

#include <QPainter>
#include <QSvgRenderer>

namespace canvaspictures {

QImage render(const QString& name, QSize size)
{
    QString base = name;
    if (base.endsWith(QLatin1String("Ret")))
        base.chop(3);
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer svg(QStringLiteral(":/canvas/%1.svg").arg(base));
    if (svg.isValid()) {
        QPainter p(&image);
        svg.render(&p, QRectF(QPointF(0, 0), QSizeF(image.size())));
    }
    return image;
}

gfx::Bitmap palette(bool highDensity)
{
    const QSize size = highDensity ? QSize(1024, 512) : QSize(512, 256);
    return gfx::Bitmap::fromImage(render(QStringLiteral("hue_color_palette"), size));
}

} // namespace canvaspictures

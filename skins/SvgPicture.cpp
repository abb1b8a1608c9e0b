/*
 * Draws an SVG resource into a transparent image, stretched to fill it without keeping its
 * proportions.
 */
#include "skins/SvgPicture.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace skins {

QImage renderSvg(const QString& resource, QSize size)
{
    // At least 1 x 1, since a painter cannot draw on a null image: 0 x 20 becomes 1 x 20.
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer svg(resource);
    if (svg.isValid()) {
        QPainter p(&image);
        svg.render(&p, QRectF(QPointF(0, 0), QSizeF(image.size())));
    }
    return image;
}

QIcon svgIcon(const QString& resource, QSize size)
{
    return QIcon(QPixmap::fromImage(renderSvg(resource, size)));
}

} // namespace skins

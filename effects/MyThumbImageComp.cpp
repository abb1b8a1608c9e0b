/*
 * Paints a tile from back to front: the glow if selected, the frame with its dark well, then the
 * picture if there is one.
 */
#include "effects/MyThumbImageComp.h"

#include <QPainter>

void MyThumbImageComp::paint(QPainter& painter, const QRectF& box) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (currentState == QLatin1String("selected")) {
        // A soft glow: rings fading outwards from the tile's edge.
        QColor glow = QColor::fromRgb(selColor);
        for (int ring = 6; ring >= 1; --ring) {
            // Alpha rises from 0.06 at ring 6 to 0.16 at ring 1.
            glow.setAlphaF(0.12 * (7 - ring) / 6.0 + 0.04);
            painter.setPen(QPen(glow, 2));
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(box.adjusted(-ring, -ring, ring, ring), ring, ring);
        }
    }
    painter.setPen(QPen(currentState == QLatin1String("hovered") ? QColor(0x9a, 0x9a, 0x9a) : QColor(0x55, 0x55, 0x55), 1));
    painter.setBrush(QColor(0x30, 0x30, 0x30));
    // The frame line lies 1 to 2 pixels outside the box, so the picture does not cover it.
    painter.drawRect(box.adjusted(-1.5, -1.5, 1.5, 1.5));
    if (!source.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        // The image is stretched to fill the box, whatever its proportions.
        painter.drawImage(box, source);
    }
    painter.restore();
}

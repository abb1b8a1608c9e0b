/*
 * Paints three nested rectangles and two triangles, all worked out from the widget's current size
 * at each paint. The frames start below a strip of kTriangleHeight pixels that is left to the
 * triangles.
 */
#include "skins/ToolsBack.h"

#include <QPainter>
#include <QPainterPath>

namespace {
const QColor kOuterFill(0x1c, 0x1c, 0x1c);
const QColor kOuterStroke(0x3a, 0x3a, 0x3a);
const QColor kInnerFill(0x26, 0x26, 0x26);
const QColor kInnerStroke(0x10, 0x10, 0x10);
const QColor kWellStroke(0x33, 0x33, 0x33);
} // namespace

ToolsBack::ToolsBack(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ToolsBack::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    // The half pixels centre the one-pixel pen on whole pixels: a 200 x 100 widget gets a frame
    // from (0.5, 10.5) to (199.5, 99.5).
    const QRectF outer = QRectF(rect()).adjusted(0.5, kTriangleHeight + 0.5, -0.5, -0.5);
    p.setPen(QPen(kOuterStroke, 1));
    p.setBrush(kOuterFill);
    p.drawRect(outer);
    p.setPen(QPen(kInnerStroke, 1));
    p.setBrush(kInnerFill);
    p.drawRect(outer.adjusted(3, 3, -3, -3));
    p.setPen(QPen(kWellStroke, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(outer.adjusted(5, 5, -5, -5));

    // The two triangles sit on the outer frame's top edge, a quarter in from either side.
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(kOuterStroke);
    // At width 200 the centres are 50 and 150, and the first triangle spans x 41 to 59. Its base
    // at y 11 covers the frame's top line, so the two join without a seam.
    for (double centre : {width() * 0.25, width() * 0.75}) {
        QPainterPath triangle;
        triangle.moveTo(centre - kTriangleWidth / 2.0, kTriangleHeight + 1);
        triangle.lineTo(centre, 1);
        triangle.lineTo(centre + kTriangleWidth / 2.0, kTriangleHeight + 1);
        triangle.closeSubpath();
        p.drawPath(triangle);
    }
}

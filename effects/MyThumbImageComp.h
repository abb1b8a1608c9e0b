#pragma once
// The tile of one list row: a framed picture, lit by a glow in the selection colour when
// its row is selected.

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>

class QPainter;

class MyThumbImageComp {
public:
    QImage source;                 // the picture shown; a grey well while it is null
    quint32 selColor = 0x00D8FF;   // the glow of the "selected" look
    QString currentState = QStringLiteral("normal"); // "normal", "hovered" or "selected"

    void paint(QPainter& painter, const QRectF& box) const;
};

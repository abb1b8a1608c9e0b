/*
 * Turns a resource path and a size into pixels, with an optional recolouring pass. Both public
 * ways to the pixels go through render(): image() stores the result in the cell that copies share,
 * while instantiate() only reads that cell. A failed drawing stays null, so the next call tries
 * again.
 */
#include "app/EmbeddedPicture.h"

#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QtDebug>

EmbeddedPicture::EmbeddedPicture(QString resource, QSize size, Look look)
    : resource_(std::move(resource))
    , size_(size)
    , look_(look)
{
}

QImage EmbeddedPicture::image() const
{
    if (drawn_->isNull() && !isNull())
        *drawn_ = render();
    return *drawn_;
}

gfx::Bitmap EmbeddedPicture::instantiate() const
{
    // Drawing into a local leaves the shared cell empty, so no second set of pixels stays behind.
    const QImage picture = drawn_->isNull() ? render() : *drawn_;
    return picture.isNull() ? gfx::Bitmap() : gfx::Bitmap::fromImage(picture);
}

QImage EmbeddedPicture::render() const
{
    if (isNull() || size_.isEmpty() || !gfx::Bitmap::validSize(size_.width(), size_.height()))
        return {};
    QImage picture;
    if (resource_.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        QSvgRenderer svg(resource_);
        if (!svg.isValid()) {
            qWarning("EmbeddedPicture: cannot draw %s", qPrintable(resource_));
            return {};
        }
        picture = QImage(size_, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter p(&picture);
        svg.render(&p, QRectF(QPointF(0, 0), QSizeF(size_)));
    } else {
        QImageReader reader(resource_);
        // Scales to exactly size_, whatever the file's own proportions are.
        reader.setScaledSize(size_);
        picture = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (picture.isNull()) {
            qWarning("EmbeddedPicture: cannot read %s: %s", qPrintable(resource_), qPrintable(reader.errorString()));
            return {};
        }
    }
    if (look_ == Look::Accent) {
        QPainter p(&picture);
        // SourceIn keeps the alpha already drawn and replaces the colour: under the opaque accent
        // a pixel at alpha 128 stays at 128.
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(picture.rect(), QColor::fromRgba(kAccent));
    }
    return picture;
}

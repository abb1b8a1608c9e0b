#pragma once
// One picture packed with the application as a Qt resource: an SVG drawn at the size the
// registry gives it (or a raster file read at that size), in its own colours or recoloured
// in the accent of the selected look.

#include <memory>

#include <QImage>
#include <QSize>
#include <QString>

#include "gfx/Bitmap.h"

class EmbeddedPicture {
public:
    enum class Look {
        AsDrawn,
        // Every drawn pixel takes the accent colour and keeps its coverage; the white line
        // icons become accent line icons.
        Accent,
    };
    // The selected look of the edit tools: the colour of a selected row's caption.
    static constexpr QRgb kAccent = 0xFFDDFE00;

    // No picture: what a holder answers for a resolution it was not given.
    EmbeddedPicture() = default;
    EmbeddedPicture(QString resource, QSize size, Look look = Look::AsDrawn);

    bool isNull() const { return resource_.isEmpty(); }
    const QString& resource() const { return resource_; }
    QSize size() const { return size_; }
    Look look() const { return look_; }

    // The picture as an image source: drawn on first use and then shared by every copy of
    // this picture and every caller, never copied. Null when the resource cannot be drawn.
    QImage image() const;
    // A new bitmap of the picture's pixels that the caller owns; nothing of it stays here,
    // so a large texture lives only in the caller's copy. Empty when it cannot be drawn.
    gfx::Bitmap instantiate() const;

private:
    QImage render() const;

    QString resource_;
    QSize size_;
    Look look_ = Look::AsDrawn;
    std::shared_ptr<QImage> drawn_ = std::make_shared<QImage>();
};

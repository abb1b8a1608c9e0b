/*
 * Holds two picture buffers and blends between them on the caller's clock. fadeTo loads the hidden
 * buffer and flips the view, repeated advance calls move both opacities and at last empty the
 * outgoing buffer, and paint draws by those opacities. During a fade the shown index therefore
 * means the incoming buffer.
 */
#include "canvas/DisplayBuffers.h"

#include <algorithm>

#include <QPainter>

namespace {

bool opaque(const gfx::Bitmap& b)
{
    if (!b.transparent())
        return true;
    const std::uint32_t* p = b.data();
    const std::size_t n = std::size_t(b.pixelCount());
    // ANDing keeps the top byte at 0xFF only if no pixel has less alpha: 0xFF and 0xFE give 0xFE.
    std::uint32_t all = 0xFF000000u;
    for (std::size_t i = 0; i < n; ++i)
        all &= p[i];
    return (all & 0xFF000000u) == 0xFF000000u;
}

} // namespace

void DisplayBuffers::fill(Buffer& buffer, gfx::Bitmap picture)
{
    auto shared = std::make_shared<const gfx::Bitmap>(std::move(picture));
    const gfx::Bitmap& b = *shared;
    if (opaque(b)) {
        // Straight and premultiplied pixels are the same bits when alpha is 255.
        buffer.paintImage = QImage(reinterpret_cast<const uchar*>(b.data()), b.width(), b.height(),
                                   b.width() * 4, QImage::Format_ARGB32_Premultiplied);
    } else {
        buffer.paintImage = b.constView().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    // Stored last: the old paint image, which may view the old pixels, is already replaced when
    // this buffer lets go of them.
    buffer.bitmap = std::move(shared);
}

void DisplayBuffers::fadeTo(gfx::Bitmap picture, std::int64_t nowMs)
{
    const int incoming = 1 - shownIndex();
    Buffer& out = buffers_[shownIndex()];
    Buffer& in = buffers_[incoming];
    fill(in, std::move(picture));
    in.opacity = 0;
    // Taken before the view flips, while `out` is still the buffer on screen. A fade interrupted
    // at opacity 0.4 dims from 0.4 instead of jumping to 1.
    outgoingFrom_ = out.empty() ? 0 : (fading_ ? out.opacity : 1);
    if (!fading_ && !out.empty())
        out.opacity = 1;
    view_ = incoming == 0 ? View::One : View::Two;
    fading_ = true;
    fadeStart_ = nowMs;
}

void DisplayBuffers::replaceShown(gfx::Bitmap picture)
{
    Buffer& b = buffers_[shownIndex()];
    fill(b, std::move(picture));
    // During a fade advance owns the opacity, so the new picture just goes on fading in.
    if (!fading_)
        b.opacity = 1;
}

bool DisplayBuffers::advance(std::int64_t nowMs)
{
    if (!fading_)
        return false;
    const double t = std::clamp(double(nowMs - fadeStart_) / kFadeMs, 0.0, 1.0);
    Buffer& in = buffers_[shownIndex()];
    Buffer& out = buffers_[1 - shownIndex()];
    // At 125 of 250 ms with outgoingFrom_ 0.4, the incoming buffer stands at 0.5 and the outgoing
    // at 0.2.
    in.opacity = t;
    out.opacity = outgoingFrom_ * (1 - t);
    if (t < 1)
        return false;
    out = Buffer{};
    fading_ = false;
    return true;
}

void DisplayBuffers::paint(QPainter& painter, const QRectF& area, double scale) const
{
    const int order[2] = {1 - shownIndex(), shownIndex()};
    for (int i : order) {
        const Buffer& b = buffers_[i];
        if (b.empty() || b.opacity <= 0)
            continue;
        const QSizeF size(b.paintImage.width() * scale, b.paintImage.height() * scale);
        const QRectF target(area.center().x() - size.width() / 2, area.center().y() - size.height() / 2,
                            size.width(), size.height());
        painter.setOpacity(b.opacity);
        if (scale == 1)
            painter.drawImage(target.topLeft().toPoint(), b.paintImage);
        else
            painter.drawImage(target, b.paintImage);
    }
    painter.setOpacity(1);
}

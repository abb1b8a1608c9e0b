#include "import/PhotoTail.h"

#include <cmath>

#include "imaging/ImageUtils.h"

namespace phototail {

namespace {

using gfx::Bitmap;
using ZdImage::ImageUtils;

// One pixel over opaque white; the division is exact to the nearest level.
inline std::uint32_t onWhite(std::uint32_t p)
{
    const std::uint32_t a = p >> 24;
    if (a == 255)
        return p;
    const std::uint32_t w = 255 * (255 - a) + 127;
    const std::uint32_t r = (((p >> 16) & 0xFF) * a + w) / 255;
    const std::uint32_t g = (((p >> 8) & 0xFF) * a + w) / 255;
    const std::uint32_t b = ((p & 0xFF) * a + w) / 255;
    return 0xFF000000u | r << 16 | g << 8 | b;
}

// A quarter turn in tiles, so that both the rows read and the columns written stay in
// cache. Clockwise (x, y) lands at (H - 1 - y, x); counter-clockwise at (y, W - 1 - x).
template <bool kClockwise>
void quarterTurn(const QImage& picture, std::uint32_t* dst, int outW)
{
    constexpr int kTile = 32;
    const int W = picture.width(), H = picture.height();
    const std::uint32_t* rows[kTile];
    for (int y0 = 0; y0 < H; y0 += kTile) {
        const int n = std::min(kTile, H - y0);
        for (int i = 0; i < n; ++i)
            rows[i] = reinterpret_cast<const std::uint32_t*>(picture.constScanLine(y0 + i));
        for (int x = 0; x < W; ++x) {
            if constexpr (kClockwise) {
                std::uint32_t* d = dst + std::size_t(x) * outW + (H - 1 - y0);
                for (int i = 0; i < n; ++i)
                    d[-i] = onWhite(rows[i][x]);
            } else {
                std::uint32_t* d = dst + std::size_t(W - 1 - x) * outW + y0;
                for (int i = 0; i < n; ++i)
                    d[i] = onWhite(rows[i][x]);
            }
        }
    }
}

} // namespace

Turn turnFor(std::optional<double> orientation)
{
    if (!orientation || !std::isfinite(*orientation))
        return Turn::None;
    const double o = *orientation;
    if (o == 6 || o == 393216)
        return Turn::Clockwise;
    if (o == 8 || o == 524288)
        return Turn::CounterClockwise;
    if (o == 3 || o == 196608)
        return Turn::Half;
    return Turn::None;
}

QSize uprightSize(QSize stored, Turn turn)
{
    return turn == Turn::Clockwise || turn == Turn::CounterClockwise ? stored.transposed() : stored;
}

QSize fitSize(QSize size, double boxWidth, double boxHeight)
{
    const double rx = size.width() / boxWidth, ry = size.height() / boxHeight;
    const double scale = ry > rx ? 1 / ry : 1 / rx;
    return {ImageUtils::truncatedSize(size.width() * scale), ImageUtils::truncatedSize(size.height() * scale)};
}

QSize workingSize(QSize upright, QSize limit)
{
    if (upright.width() > limit.width() || upright.height() > limit.height())
        return fitSize(upright, limit.width(), limit.height());
    return upright;
}

Bitmap turnOntoWhite(const QImage& picture, Turn turn)
{
    const int W = picture.width(), H = picture.height();
    const QSize size = uprightSize(picture.size(), turn);
    Bitmap out(size.width(), size.height(), false);
    auto src = [&](int y) { return reinterpret_cast<const std::uint32_t*>(picture.constScanLine(y)); };
    const int outW = out.width();
    std::uint32_t* dst = out.data();
    switch (turn) {
    case Turn::None:
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                dst[std::size_t(y) * outW + x] = onWhite(src(y)[x]);
        break;
    case Turn::Half:
        for (int y = 0; y < H; ++y) {
            const std::uint32_t* s = src(y);
            std::uint32_t* d = out.row(H - 1 - y);
            for (int x = 0; x < W; ++x)
                d[W - 1 - x] = onWhite(s[x]);
        }
        break;
    case Turn::Clockwise:
        quarterTurn<true>(picture, dst, outW);
        break;
    case Turn::CounterClockwise:
        quarterTurn<false>(picture, dst, outW);
        break;
    }
    return out;
}

void flattenOntoWhite(Bitmap& bitmap)
{
    std::uint32_t* p = bitmap.data();
    const std::size_t n = std::size_t(bitmap.pixelCount());
    for (std::size_t i = 0; i < n; ++i)
        p[i] = onWhite(p[i]);
    bitmap.setTransparent(false);
}

Bitmap workingImage(const QImage& decoded, QSize stored, Turn turn, QSize limit)
{
    if (decoded.isNull() || stored.isEmpty())
        throw gfx::BitmapError("the decoded picture has no pixels");
    const QImage picture = decoded.format() == QImage::Format_ARGB32 || decoded.format() == QImage::Format_RGB32
        ? decoded
        : decoded.convertToFormat(QImage::Format_ARGB32);
    const QSize target = workingSize(uprightSize(stored, turn), limit);
    const auto sizeOf = [](const Bitmap& b) { return QSize(b.width(), b.height()); };

    Bitmap upright = turn == Turn::None ? Bitmap::fromImage(picture) : turnOntoWhite(picture, turn);
    if (sizeOf(upright) == target) {
        // Neither turned nor reduced: the pixels stay as decoded, transparency included.
        // A picture the decoder already reduced to the fitted size still goes onto white.
        if (turn == Turn::None && target != stored)
            flattenOntoWhite(upright);
        return upright;
    }
    // A picture decoded at a reduced size is stretched to the size the fit of the whole
    // picture gives, so the result does not depend on how far the decoder reduced it.
    const bool reduced = picture.size() != stored;
    Bitmap fitted = ImageUtils::matrixResizeImage(upright, reduced ? target.width() : limit.width(),
                                                  reduced ? target.height() : limit.height(), reduced);
    flattenOntoWhite(fitted);
    return fitted;
}

Bitmap fittedCopy(const Bitmap& image, double boxWidth, double boxHeight)
{
    if (image.width() <= boxWidth && image.height() <= boxHeight)
        return image.clone();
    // The size of a fit into the box; the reduction itself goes through Qt's smooth
    // scaling, several times faster on a photo this large.
    const QSize size = fitSize(QSize(image.width(), image.height()), boxWidth, boxHeight);
    Bitmap fitted = Bitmap::fromImage(image.constView().scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    flattenOntoWhite(fitted);
    return fitted;
}

} // namespace phototail

/*
 * Allocates, fills, compares and copies 32-bit pixel buffers and passes them to and from QImage.
 * Creation runs through one constructor that checks the size before allocating, and a failed check
 * or allocation throws BitmapError. Pixels are packed without row padding, so whole-buffer
 * operations work on byteSize() at once.
 */
#include "gfx/Bitmap.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace gfx {

// Must stay std::free, since the memory comes from std::aligned_alloc; delete[] would not match.
void Bitmap::FreeDeleter::operator()(std::uint32_t* p) const noexcept { std::free(p); }

bool Bitmap::validSize(int width, int height, std::string* why)
{
    auto fail = [&](std::string text) {
        if (why) *why = std::move(text);
        return false;
    };
    if (width < 1 || height < 1)
        return fail("bitmap size " + std::to_string(width) + " x " + std::to_string(height) + " must be at least 1 x 1");
    if (width > kMaxSide || height > kMaxSide)
        return fail("bitmap size " + std::to_string(width) + " x " + std::to_string(height) + " exceeds the side limit of "
                    + std::to_string(kMaxSide));
    // Multiplied in 64 bits. 16384 x 4096 is exactly the 67108864 allowed and passes; 16384 x 4097
    // fails though both sides are within their limit.
    if (std::int64_t(width) * height > kMaxPixels)
        return fail("bitmap size " + std::to_string(width) + " x " + std::to_string(height) + " exceeds the pixel limit");
    return true;
}

Bitmap::Bitmap(int width, int height, bool transparent, std::uint32_t fillColour)
    : Bitmap(width, height, transparent, Unfilled{})
{
    fill(fillColour);
}

Bitmap::Bitmap(int width, int height, bool transparent, Unfilled) : transparent_(transparent)
{
    std::string why;
    if (!validSize(width, height, &why))
        throw BitmapError(why);
    // 64-byte alignment lets the row loops vectorise with aligned loads.
    const std::size_t bytes = (std::size_t(width) * height * 4 + 63) / 64 * 64;
    auto* p = static_cast<std::uint32_t*>(std::aligned_alloc(64, bytes));
    if (!p)
        throw BitmapError("out of memory for a bitmap of " + std::to_string(width) + " x " + std::to_string(height));
    pixels_.reset(p);
    width_ = width;
    height_ = height;
}

Bitmap Bitmap::clone() const
{
    if (isNull())
        return Bitmap();
    Bitmap copy(width_, height_, transparent_, Unfilled{});
    std::memcpy(copy.data(), data(), byteSize());
    return copy;
}

std::uint32_t Bitmap::pixelOr0(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return 0;
    return pixel(x, y);
}

void Bitmap::fill(std::uint32_t argbValue)
{
    // Keeps an alpha-less picture opaque: 0x00102030 is stored as 0xFF102030.
    if (!transparent_)
        argbValue |= 0xFF000000u;
    std::fill_n(data(), std::size_t(pixelCount()), argbValue);
}

bool Bitmap::operator==(const Bitmap& o) const
{
    // The transparent flag is not compared; two empty bitmaps are equal without reaching memcmp.
    return sameSize(o) && (isNull() || std::memcmp(data(), o.data(), byteSize()) == 0);
}

QImage Bitmap::view()
{
    return QImage(reinterpret_cast<uchar*>(data()), width_, height_, width_ * 4, QImage::Format_ARGB32);
}

QImage Bitmap::constView() const
{
    return QImage(reinterpret_cast<const uchar*>(data()), width_, height_, width_ * 4, QImage::Format_ARGB32);
}

Bitmap Bitmap::fromImage(const QImage& image)
{
    const QImage src = image.convertToFormat(QImage::Format_ARGB32);
    // A null image converts to 0 x 0, so this throws BitmapError.
    Bitmap out(src.width(), src.height(), src.hasAlphaChannel(), 0);
    for (int y = 0; y < src.height(); ++y)
        std::memcpy(out.row(y), src.constScanLine(y), std::size_t(src.width()) * 4);
    return out;
}

QImage Bitmap::toImage() const
{
    // copy() detaches the pixels, so the returned image may outlive this bitmap.
    return constView().copy();
}

} // namespace gfx

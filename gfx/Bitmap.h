#pragma once
// A 32-bit straight ARGB picture (0xAARRGGBB, top-down rows), the layout of
// QImage::Format_ARGB32. Move-only: a copy is always an explicit clone().

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include <QImage>

namespace gfx {

// Thrown where a bitmap of an impossible size is asked for, before anything is allocated.
class BitmapError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Bitmap {
public:
    static constexpr int kMaxSide = 16384;
    static constexpr std::int64_t kMaxPixels = std::int64_t(8192) * 8192;

    // An empty bitmap: 0 x 0, no pixels. Only default construction and moved-from
    // objects are empty; every created bitmap has both sides at least 1.
    Bitmap() = default;
    // transparent = false marks a picture without alpha channel: its alpha stays 255.
    Bitmap(int width, int height, bool transparent = true, std::uint32_t fill = 0xFFFFFFFF);
    // The same with the pixels left as memory gives them, for an operation that writes every one
    // before anything reads them: it spares a pass over a picture about to be overwritten.
    struct Unfilled {};
    Bitmap(int width, int height, bool transparent, Unfilled);

    Bitmap(Bitmap&&) noexcept = default;
    Bitmap& operator=(Bitmap&&) noexcept = default;
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    // Whether width x height may be created; fills `why` with the reason when not.
    static bool validSize(int width, int height, std::string* why = nullptr);

    Bitmap clone() const;
    bool isNull() const { return width_ == 0; }
    int width() const { return width_; }
    int height() const { return height_; }
    bool transparent() const { return transparent_; }
    void setTransparent(bool t) { transparent_ = t; }
    std::int64_t pixelCount() const { return std::int64_t(width_) * height_; }
    std::size_t byteSize() const { return std::size_t(pixelCount()) * 4; }

    std::uint32_t* data() { return pixels_.get(); }
    const std::uint32_t* data() const { return pixels_.get(); }
    std::uint32_t* row(int y) { return pixels_.get() + std::size_t(y) * width_; }
    const std::uint32_t* row(int y) const { return pixels_.get() + std::size_t(y) * width_; }

    std::uint32_t pixel(int x, int y) const { return row(y)[x]; }
    void setPixel(int x, int y, std::uint32_t argb) { row(y)[x] = argb; }
    // Out-of-range reads give 0 and writes do nothing, as drawing code expects at edges.
    std::uint32_t pixelOr0(int x, int y) const;

    void fill(std::uint32_t argb);
    bool sameSize(const Bitmap& o) const { return width_ == o.width_ && height_ == o.height_; }
    bool operator==(const Bitmap& o) const;

    // A QImage over these pixels, without a copy. Valid while this bitmap lives
    // and is not moved; used to draw shapes and text with QPainter.
    QImage view();
    QImage constView() const;
    // A deep copy into/out of Qt's image type (converted to ARGB32 straight).
    static Bitmap fromImage(const QImage& image);
    QImage toImage() const;

private:
    struct FreeDeleter { void operator()(std::uint32_t* p) const noexcept; };
    int width_ = 0;
    int height_ = 0;
    bool transparent_ = true;
    std::unique_ptr<std::uint32_t[], FreeDeleter> pixels_;
};

// A picture shared between a view and a later timer, so no timer can reach a freed picture.
using SharedBitmap = std::shared_ptr<const Bitmap>;

// Channel helpers for 0xAARRGGBB.
constexpr int alphaOf(std::uint32_t p) { return int(p >> 24); }
constexpr int redOf(std::uint32_t p) { return int((p >> 16) & 0xFF); }
constexpr int greenOf(std::uint32_t p) { return int((p >> 8) & 0xFF); }
constexpr int blueOf(std::uint32_t p) { return int(p & 0xFF); }
constexpr std::uint32_t argb(int a, int r, int g, int b)
{
    return (std::uint32_t(a) << 24) | (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | std::uint32_t(b);
}

} // namespace gfx

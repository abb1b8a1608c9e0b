#include "gfx/BoxBlur.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "gfx/PixelMath.h"
#include "gfx/BoxPass.h"
#include "gfx/RepeatedLines.h"
#include "gfx/Transpose.h"

namespace gfx {

namespace {


// A band of up to 16 rows of pixels laid out column by column (cell x holds pixel x of each row)
// and back, four by four through registers where SSE2 is there.
void packBand(const std::uint32_t* first, std::ptrdiff_t stride, int rows, int w, std::uint32_t* band)
{
    int x = 0;
#if defined(__SSE2__)
    if (rows == 16)
        for (; x + 4 <= w; x += 4)
            for (int k = 0; k < 16; k += 4) {
                const std::uint32_t* p = first + k * stride + x;
                __m128i r0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
                __m128i r1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + stride));
                __m128i r2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 2 * stride));
                __m128i r3 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 3 * stride));
                transpose4(r0, r1, r2, r3);
                std::uint32_t* q = band + std::ptrdiff_t(x) * 16 + k;
                _mm_storeu_si128(reinterpret_cast<__m128i*>(q), r0);
                _mm_storeu_si128(reinterpret_cast<__m128i*>(q + 16), r1);
                _mm_storeu_si128(reinterpret_cast<__m128i*>(q + 32), r2);
                _mm_storeu_si128(reinterpret_cast<__m128i*>(q + 48), r3);
            }
#endif
    for (; x < w; ++x)
        for (int k = 0; k < rows; ++k)
            band[std::ptrdiff_t(x) * 16 + k] = first[k * stride + x];
}

void unpackBand(const std::uint32_t* band, int rows, int w, std::uint32_t* first, std::ptrdiff_t stride)
{
    int x = 0;
#if defined(__SSE2__)
    if (rows == 16)
        for (; x + 4 <= w; x += 4)
            for (int k = 0; k < 16; k += 4) {
                const std::uint32_t* q = band + std::ptrdiff_t(x) * 16 + k;
                __m128i r0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q));
                __m128i r1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q + 16));
                __m128i r2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q + 32));
                __m128i r3 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q + 48));
                transpose4(r0, r1, r2, r3);
                std::uint32_t* p = first + k * stride + x;
                _mm_storeu_si128(reinterpret_cast<__m128i*>(p), r0);
                _mm_storeu_si128(reinterpret_cast<__m128i*>(p + stride), r1);
                _mm_storeu_si128(reinterpret_cast<__m128i*>(p + 2 * stride), r2);
                _mm_storeu_si128(reinterpret_cast<__m128i*>(p + 3 * stride), r3);
            }
#endif
    for (; x < w; ++x)
        for (int k = 0; k < rows; ++k)
            first[k * stride + x] = band[std::ptrdiff_t(x) * 16 + k];
}

#if defined(__SSE2__)
// Sixteen rows of sixteen bytes become sixteen columns: each round interleaves the bytes of rows
// j and j + 8, which moves the row and column bits of every byte's place round by one, so four
// rounds swap them.
inline void transpose16(__m128i (&r)[16])
{
    for (int round = 0; round < 4; ++round) {
        __m128i t[16];
        for (int j = 0; j < 8; ++j) {
            t[2 * j] = _mm_unpacklo_epi8(r[j], r[j + 8]);
            t[2 * j + 1] = _mm_unpackhi_epi8(r[j], r[j + 8]);
        }
        for (int j = 0; j < 16; ++j)
            r[j] = t[j];
    }
}
#endif

#if defined(__SSE2__)
// A block of sixteen by sixteen bytes copied across its diagonal, from rows `fromStride` apart
// to rows `toStride` apart.
inline void transposeBlock16(const std::uint8_t* from, std::ptrdiff_t fromStride, std::uint8_t* to,
                             std::ptrdiff_t toStride)
{
    __m128i r[16];
    for (int i = 0; i < 16; ++i)
        r[i] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i * fromStride));
    transpose16(r);
    for (int i = 0; i < 16; ++i)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i * toStride), r[i]);
}
#endif

// The same for bands of up to 64 rows of bytes, sixteen by sixteen through registers where SSE2
// is there.
void packBand(const std::uint8_t* first, std::ptrdiff_t stride, int rows, int w, std::uint8_t* band)
{
    int x = 0;
#if defined(__SSE2__)
    if (rows == 64)
        for (; x + 16 <= w; x += 16)
            for (int k = 0; k < 64; k += 16)
                transposeBlock16(first + k * stride + x, stride, band + std::ptrdiff_t(x) * 64 + k, 64);
#endif
    for (; x < w; ++x)
        for (int k = 0; k < rows; ++k)
            band[std::ptrdiff_t(x) * 64 + k] = first[k * stride + x];
}

void unpackBand(const std::uint8_t* band, int rows, int w, std::uint8_t* first, std::ptrdiff_t stride)
{
    int x = 0;
#if defined(__SSE2__)
    if (rows == 64)
        for (; x + 16 <= w; x += 16)
            for (int k = 0; k < 64; k += 16)
                transposeBlock16(band + std::ptrdiff_t(x) * 64 + k, 64, first + k * stride + x, stride);
#endif
    for (; x < w; ++x)
        for (int k = 0; k < rows; ++k)
            first[k * stride + x] = band[std::ptrdiff_t(x) * 64 + k];
}

// A plane of w x h cells of `cell` bytes (4 for opaque pixels, every byte averaged on its own; 1
// for a mask) blurred strip by strip: a strip takes all its passes between two buffers that stay
// in cache. A vertical strip is a few hundred bytes of every row; a horizontal one is a band of
// rows laid out column by column, so both directions run the same pass down packed cells.
class StripBlur {
public:
    // The first pass of the first direction reads `source` (data itself when null); every pass
    // after it works in data.
    StripBlur(std::uint8_t* data, int w, int h, int cell, int outside, const std::uint8_t* source = nullptr)
        : data_(data), source_(source ? source : data), w_(w), h_(h), cell_(cell), hasOutside_(outside >= 0)
    {
        const std::size_t size = std::max(std::size_t(w) * kBandLanes, std::size_t(h) * kColumnLanes);
        a_.resize(size);
        b_.resize(size);
        if (hasOutside_)
            std::fill(std::begin(outside_), std::end(outside_), std::uint8_t(outside));
    }

    void horizontal(const BoxPass& pass, int passes)
    {
        if (cell_ == 4)
            bands<std::uint32_t>(pass, passes);
        else
            bands<std::uint8_t>(pass, passes);
        source_ = data_;
    }

    // The first pass reads the rows and the last writes them, so a strip is copied only when a
    // single pass is asked for.
    void vertical(const BoxPass& pass, int passes)
    {
        const std::ptrdiff_t rowBytes = std::ptrdiff_t(w_) * cell_;
        for (std::ptrdiff_t x0 = 0; x0 < rowBytes; x0 += kColumnLanes) {
            const int lanes = int(std::min<std::ptrdiff_t>(kColumnLanes, rowBytes - x0));
            std::uint8_t* column = data_ + x0;
            pass.run(source_ + x0, rowBytes, a_.data(), lanes, h_, lanes, outside());
            if (passes == 1) {
                for (int y = 0; y < h_; ++y)
                    std::memcpy(column + y * rowBytes, &a_[std::size_t(y) * lanes], std::size_t(lanes));
                continue;
            }
            const std::uint8_t* from = runPasses(pass, h_, lanes, passes - 2);
            pass.run(from, lanes, column, rowBytes, h_, lanes, outside());
        }
        source_ = data_;
    }

private:
    static constexpr int kBandLanes = 64;
    static constexpr int kColumnLanes = 256;
    static_assert(kColumnLanes <= BoxPass::kMaxLanes);

    const std::uint8_t* outside() const { return hasOutside_ ? outside_ : nullptr; }

    template <typename T>
    void bands(const BoxPass& pass, int passes)
    {
        constexpr int rowsPerBand = kBandLanes / int(sizeof(T));
        T* pixels = reinterpret_cast<T*>(data_);
        const T* sources = reinterpret_cast<const T*>(source_);
        for (int y0 = 0; y0 < h_; y0 += rowsPerBand) {
            const int rows = std::min(rowsPerBand, h_ - y0);
            T* first = pixels + std::ptrdiff_t(y0) * w_;
            packBand(sources + std::ptrdiff_t(y0) * w_, w_, rows, w_, reinterpret_cast<T*>(a_.data()));
            const T* done = reinterpret_cast<const T*>(runPasses(pass, w_, kBandLanes, passes));
            unpackBand(done, rows, w_, first, w_);
        }
    }

    // `passes` passes between the two buffers, starting from a_; gives the one holding the result.
    const std::uint8_t* runPasses(const BoxPass& pass, int count, int lanes, int passes)
    {
        std::uint8_t* from = a_.data();
        std::uint8_t* to = b_.data();
        for (int p = 0; p < passes; ++p) {
            pass.run(from, lanes, to, lanes, count, lanes, outside());
            std::swap(from, to);
        }
        return from;
    }

    std::uint8_t* data_;
    const std::uint8_t* source_;
    int w_, h_, cell_;
    bool hasOutside_;
    std::uint8_t outside_[kColumnLanes] = {};
    std::vector<std::uint8_t> a_, b_;
};

// Box blurs are separable and commute, so all horizontal passes run first, then all vertical ones.
void blurPlane(std::uint8_t* data, int w, int h, int cell, const Box& bx, const Box& by, int passes, int outside,
               const std::uint8_t* source = nullptr)
{
    StripBlur strips(data, w, h, cell, outside, source);
    if (bx.active)
        strips.horizontal(BoxPass(bx), passes);
    if (by.active)
        strips.vertical(BoxPass(by), passes);
}

void blurBytes(std::uint8_t* plane, int w, int h, const Box& bx, const Box& by, int passes, int outside)
{
    blurPlane(plane, w, h, 1, bx, by, passes, outside);
}

// Whether red, green and blue are equal in every pixel.
bool everyPixelGrey(const Bitmap& b)
{
    const std::uint32_t* p = b.data();
    std::uint32_t differ = 0;
    for (std::int64_t i = 0, n = b.pixelCount(); i < n; ++i) {
        const std::uint32_t v = p[i];
        differ |= (v ^ (v >> 8)) & 0xFFFFu;
    }
    return differ == 0;
}

// An opaque grey picture: its three channels and its full alpha blur alike lane by lane, so one
// plane of its levels is blurred and spread back into the three.
// The levels are read from `from` and the result written to `to`, which may be the same picture.
void blurGrey(const Bitmap& from, Bitmap& to, const Box& bx, const Box& by, int passes)
{
    const int W = from.width(), H = from.height();
    std::vector<std::uint8_t> plane(std::size_t(from.pixelCount()));
    const std::uint32_t* p = from.data();
    for (std::size_t i = 0; i < plane.size(); ++i)
        plane[i] = std::uint8_t(p[i]);
    blurPlane(plane.data(), W, H, 1, bx, by, passes, -1);
    std::uint32_t* q = to.data();
    for (std::size_t i = 0; i < plane.size(); ++i)
        q[i] = 0xFF000000u | std::uint32_t(plane[i]) * 0x010101u;
}

// Pixels with some transparency: colour averaged weighted by alpha, one line at a time.
void blurLineWeighted(std::uint32_t* first, std::ptrdiff_t step, int count, const Box& box,
                      std::vector<std::uint32_t>& line)
{
    line.resize(std::size_t(count));
    for (int i = 0; i < count; ++i)
        line[std::size_t(i)] = first[i * step];
    auto at = [&](int i) { return line[std::size_t(std::clamp(i, 0, count - 1))]; };
    std::int64_t sa = 0, sr = 0, sg = 0, sb = 0;
    auto add = [&](std::uint32_t p, int sign) {
        const std::int64_t a = alphaOf(p);
        sa += sign * a;
        sr += sign * a * redOf(p);
        sg += sign * a * greenOf(p);
        sb += sign * a * blueOf(p);
    };
    for (int k = -box.n; k <= box.n; ++k)
        add(at(k), 1);
    for (int x = 0; x < count; ++x) {
        const std::uint32_t e0 = at(x - box.n - 1), e1 = at(x + box.n + 1);
        const double a0 = alphaOf(e0), a1 = alphaOf(e1);
        const double A = double(sa) + box.f * (a0 + a1);
        const double R = double(sr) + box.f * (a0 * redOf(e0) + a1 * redOf(e1));
        const double G = double(sg) + box.f * (a0 * greenOf(e0) + a1 * greenOf(e1));
        const double B = double(sb) + box.f * (a0 * blueOf(e0) + a1 * blueOf(e1));
        std::uint32_t out;
        if (A > 0)
            out = argb(roundLevel(A / box.size), roundLevel(R / A), roundLevel(G / A), roundLevel(B / A));
        else
            out = line[std::size_t(x)] & 0x00FFFFFFu; // nothing visible to average: keep the colour
        first[x * step] = out;
        add(at(x + box.n + 1), 1);
        add(at(x - box.n), -1);
    }
}

bool everyPixelOpaque(const Bitmap& b)
{
    if (!b.transparent())
        return true;
    return allOpaque(b.data(), b.pixelCount());
}

} // namespace

int wholePasses(double passes)
{
    if (!(passes >= 1))
        return 0;
    return passes > 1000 ? 1000 : int(passes);
}

void boxBlur(Bitmap& bitmap, double sizeX, double sizeY, double passes)
{
    requireNotNull(bitmap, "boxBlur");
    const Box bx = boxOf(sizeX), by = boxOf(sizeY);
    const int count = wholePasses(passes);
    if (count == 0 || (!bx.active && !by.active))
        return;
    const int W = bitmap.width(), H = bitmap.height();
    if (everyPixelOpaque(bitmap)) {
        // Alpha is 255 everywhere and stays so: every channel blurs on its own.
        if (everyPixelGrey(bitmap)) {
            blurGrey(bitmap, bitmap, bx, by, count);
            return;
        }
        blurPlane(reinterpret_cast<std::uint8_t*>(bitmap.data()), W, H, 4, bx, by, count, -1);
        return;
    }
    std::vector<std::uint32_t> line;
    for (int p = 0; p < count; ++p) {
        if (bx.active)
            for (int y = 0; y < H; ++y)
                blurLineWeighted(bitmap.row(y), 1, W, bx, line);
        if (by.active)
            for (int x = 0; x < W; ++x)
                blurLineWeighted(bitmap.data() + x, W, H, by, line);
    }
}

void boxBlur(const Bitmap& src, Bitmap& dst, const BlurFilter& filter)
{
    requireSameSize(src, dst, "boxBlur");
    const Box bx = boxOf(filter.blurX), by = boxOf(filter.blurY);
    const int count = wholePasses(filter.passes);
    // An opaque picture blurs its channels alone whichever picture holds it, so the first pass
    // reads the source (a grey one its plane of levels) and the destination takes the result;
    // nothing is copied first. Its alpha is 255 throughout as the copy's would be.
    const bool opaqueSource = src.transparent() ? everyPixelOpaque(src) : !dst.transparent();
    if (&src != &dst && count > 0 && (bx.active || by.active) && opaqueSource) {
        if (everyPixelGrey(src))
            blurGrey(src, dst, bx, by, count);
        else
            blurPlane(reinterpret_cast<std::uint8_t*>(dst.data()), dst.width(), dst.height(), 4, bx, by, count, -1,
                      reinterpret_cast<const std::uint8_t*>(src.data()));
        return;
    }
    if (&src != &dst) {
        std::copy(src.data(), src.data() + src.pixelCount(), dst.data());
        if (!dst.transparent()) {
            std::uint32_t* d = dst.data();
            for (std::int64_t i = 0; i < dst.pixelCount(); ++i)
                d[i] |= 0xFF000000u;
        }
    }
    boxBlur(dst, filter.blurX, filter.blurY, filter.passes);
}

void boxBlurPlane(std::uint8_t* plane, int w, int h, double sizeX, double sizeY, int passes, std::uint8_t outside)
{
    const Box bx = boxOf(sizeX), by = boxOf(sizeY);
    if (passes > 0 && (bx.active || by.active) && blurRepeatedLines(plane, w, h, bx, by, passes, outside, blurBytes))
        return;
    blurPlane(plane, w, h, 1, bx, by, passes, outside);
}

void boxBlurPlaneWhole(std::uint8_t* plane, int w, int h, double sizeX, double sizeY, int passes, std::uint8_t outside)
{
    blurPlane(plane, w, h, 1, boxOf(sizeX), boxOf(sizeY), passes, outside);
}

} // namespace gfx

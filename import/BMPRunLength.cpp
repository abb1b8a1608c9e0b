// Run-length pixel data (compressions 1 and 2). Each row runs until the pair 00 00 or
// the end of the data; its first `width` indices are drawn and the rest dropped as they
// come, so a run can never write outside its row or grow a buffer past the width.
#include <algorithm>
#include <vector>

#include "import/BMPRows.h"
#include "import/ByteReader.h"

namespace bmp {

namespace {

// The indices of one row, capped at the width.
class RowIndices {
public:
    explicit RowIndices(int width) : indices_(std::size_t(width)) { }
    void clear() { filled_ = 0; }
    bool full() const { return filled_ == indices_.size(); }
    void put(std::uint8_t index)
    {
        if (!full())
            indices_[filled_++] = index;
    }
    const std::vector<std::uint8_t>& indices() const { return indices_; }

private:
    std::vector<std::uint8_t> indices_;
    std::size_t filled_ = 0;
};

std::uint8_t half(std::uint8_t byte, unsigned k)
{
    return (k & 1) ? byte & 0x0F : byte >> 4;
}

// Reads one row's runs; stops at 00 00 or where the data ends, even inside a run.
void readRow(const std::uint8_t*& p, const std::uint8_t* end, bool fourBit, RowIndices& row)
{
    while (p < end) {
        const unsigned n = *p++;
        if (n > 0) {
            if (p >= end)
                return;
            const std::uint8_t b = *p++;
            for (unsigned k = 0; k < n && !row.full(); ++k)
                row.put(fourBit ? half(b, k) : b);
            continue;
        }
        if (p >= end)
            return;
        const unsigned m = *p++;
        if (m == 0)
            return;
        const std::size_t bytes = fourBit ? (m + 1) / 2 : m;
        const std::size_t there = std::min<std::size_t>(bytes, std::size_t(end - p));
        const unsigned values = fourBit ? std::min<unsigned>(m, unsigned(there * 2)) : unsigned(there);
        for (unsigned k = 0; k < values && !row.full(); ++k)
            row.put(fourBit ? half(p[k / 2], k) : p[k]);
        p += there;
        if ((bytes & 1) && p < end)
            ++p;
    }
}

} // namespace

gfx::Bitmap readRunLengthRows(ByteReader& r, int width, int height, bool fourBit, const Palette& pal)
{
    // The densest run gives 255 indices for two bytes: fewer bytes than that cannot fill
    // the picture, and such a file fails before its bitmap is made.
    const std::uint64_t runsPerRow = (std::uint64_t(width) + 254) / 255;
    if (2 * runsPerRow * std::uint64_t(height) > r.remaining())
        throw BMPError("invalid image data");

    gfx::Bitmap out(width, height, false);
    const std::uint8_t* p = r.current();
    const std::uint8_t* const end = p + r.remaining();
    RowIndices row(width);
    for (int y = height - 1; y >= 0; --y) {
        row.clear();
        readRow(p, end, fourBit, row);
        if (!row.full())
            throw BMPError("invalid image data");
        std::uint32_t* d = out.row(y);
        const std::vector<std::uint8_t>& idx = row.indices();
        for (int x = 0; x < width; ++x)
            d[x] = pal[idx[std::size_t(x)]];
    }
    r.skip(std::uint64_t(p - r.current()));
    return out;
}

} // namespace bmp

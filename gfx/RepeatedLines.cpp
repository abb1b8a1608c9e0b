#include "gfx/RepeatedLines.h"

#include <cstring>
#include <map>
#include <vector>

namespace gfx {

namespace {

constexpr int kMaxRows = 8;

// The index of each row among the distinct rows (first seen first), or empty when there are
// more than kMaxRows of them.
std::vector<int> rowKinds(const std::uint8_t* plane, int w, int h, std::vector<const std::uint8_t*>& distinct)
{
    std::vector<int> kind(static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* row = plane + std::ptrdiff_t(y) * w;
        int k = 0;
        while (k < int(distinct.size()) && std::memcmp(distinct[std::size_t(k)], row, std::size_t(w)) != 0)
            ++k;
        if (k == int(distinct.size())) {
            if (k == kMaxRows)
                return {};
            distinct.push_back(row);
        }
        kind[std::size_t(y)] = k;
    }
    return kind;
}

} // namespace

bool blurRepeatedLines(std::uint8_t* plane, int w, int h, const Box& bx, const Box& by, int passes, int outside,
                       PlaneBlur blur)
{
    // Too small to gain anything.
    if (w < 64 || h < 64)
        return false;
    std::vector<const std::uint8_t*> distinct;
    const std::vector<int> kind = rowKinds(plane, w, h, distinct);
    if (kind.empty())
        return false;
    const int rows = int(distinct.size());

    // The distinct rows, blurred across.
    std::vector<std::uint8_t> across(std::size_t(rows) * w);
    for (int k = 0; k < rows; ++k)
        std::memcpy(&across[std::size_t(k) * w], distinct[std::size_t(k)], std::size_t(w));
    blur(across.data(), w, rows, bx, Box{}, passes, outside);

    // A column is the sequence of its levels in the distinct rows, one byte each; equal
    // sequences blur alike.
    static_assert(kMaxRows <= 8);
    std::map<std::uint64_t, int> columnOf;
    std::vector<int> column(static_cast<std::size_t>(w));
    for (int x = 0; x < w; ++x) {
        std::uint64_t key = 0;
        for (int k = 0; k < rows; ++k)
            key |= std::uint64_t(across[std::size_t(k) * w + x]) << (8 * k);
        const auto [at, added] = columnOf.try_emplace(key, int(columnOf.size()));
        column[std::size_t(x)] = at->second;
        // Many distinct columns: the plain blur is as quick.
        if (added && int(columnOf.size()) > w / 2)
            return false;
    }
    const int columns = int(columnOf.size());

    // The distinct columns side by side, each row taken from its kind of row, blurred down.
    std::vector<std::uint8_t> down(std::size_t(columns) * h);
    for (const auto& [levels, c] : columnOf)
        for (int y = 0; y < h; ++y)
            down[std::size_t(y) * columns + c] = std::uint8_t(levels >> (8 * kind[std::size_t(y)]));
    blur(down.data(), columns, h, Box{}, by, passes, outside);

    for (int y = 0; y < h; ++y) {
        const std::uint8_t* from = &down[std::size_t(y) * columns];
        std::uint8_t* to = plane + std::ptrdiff_t(y) * w;
        for (int x = 0; x < w; ++x)
            to[x] = from[column[std::size_t(x)]];
    }
    return true;
}

} // namespace gfx

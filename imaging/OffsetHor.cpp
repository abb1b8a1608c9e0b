#include "imaging/OffsetHor.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "gfx/PixelMath.h"

namespace ZdImage {

OffsetHor::OffsetHor(const gfx::Bitmap& source, double d)
{
    gfx::requireNotNull(source, "OffsetHor");
    const int w = source.width(), h = source.height();
    bitmapData_ = gfx::Bitmap(w, h, true, 0x00FFFFFF);
    if (!std::isfinite(d))
        d = 0;
    // Two copies, at d and at d -/+ w, sampled at the pixel centres: the destination pixel x shows
    // source pixel x + s of the first copy and x + s +/- w of the second (s = floor(0.5 - d)).
    // They never overlap; beyond |d| > w neither reaches some pixels, which stay transparent.
    const double s = std::floor(0.5 - d);
    const double s2 = s + (d > 0 ? w : -double(w));
    auto copySpan = [&](double shift) {
        const double from = std::max(0.0, -shift), to = std::min(double(w), w - shift);
        if (from >= to)
            return;
        const int x0 = int(from), x1 = int(to), sx = int(x0 + shift);
        for (int y = 0; y < h; ++y)
            std::memcpy(bitmapData_.row(y) + x0, source.row(y) + sx, std::size_t(x1 - x0) * 4);
    };
    copySpan(s);
    copySpan(s2);
}

} // namespace ZdImage

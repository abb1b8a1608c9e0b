#include "gfx/Convolution.h"

#include <cmath>
#include <vector>

#include "gfx/PixelMath.h"

namespace gfx {

void convolve3x3(const Bitmap& src, Bitmap& dst, const ConvolutionFilter& filter)
{
    requireSameSize(src, dst, "convolve3x3");
    double w[9];
    const double divisor = filter.divisor == 0 ? 1 : filter.divisor;
    for (int i = 0; i < 9; ++i) {
        w[i] = filter.matrix[i] / divisor;
        if (!std::isfinite(w[i]))
            throw BitmapError("convolve3x3: weights and divisor must be finite");
    }
    const int W = src.width(), H = src.height();
    const std::uint32_t force = opaqueBits(dst);
    // Three source rows are kept aside so that dst may be src.
    std::vector<std::uint32_t> rows(std::size_t(W) * 3);
    auto load = [&](int y, int slot) {
        const std::uint32_t* r = src.row(std::clamp(y, 0, H - 1));
        std::copy(r, r + W, rows.begin() + std::ptrdiff_t(slot) * W);
    };
    load(-1, 0);
    load(0, 1);
    load(1, 2);
    for (int y = 0; y < H; ++y) {
        const std::uint32_t* rr[3] = {&rows[std::size_t((y) % 3) * W], &rows[std::size_t((y + 1) % 3) * W],
                                      &rows[std::size_t((y + 2) % 3) * W]};
        std::uint32_t* out = dst.row(y);
        for (int x = 0; x < W; ++x) {
            const int xs[3] = {std::max(x - 1, 0), x, std::min(x + 1, W - 1)};
            double r = 0, g = 0, b = 0;
            for (int j = 0; j < 3; ++j)
                for (int i = 0; i < 3; ++i) {
                    const std::uint32_t p = rr[j][xs[i]];
                    const double k = w[j * 3 + i];
                    r += k * redOf(p);
                    g += k * greenOf(p);
                    b += k * blueOf(p);
                }
            out[x] = argb(alphaOf(rr[1][x]), roundLevel(r), roundLevel(g), roundLevel(b)) | force;
        }
        if (y + 1 < H)
            load(y + 2, y % 3);
    }
}

} // namespace gfx

#include "effects/EffectBlend.h"

#include <algorithm>

#include "gfx/Blend.h"
#include "gfx/DrawBitmap.h"

namespace effectblend {

namespace {

// The top-left corner of `picture` over the opaque `out`, as a normal draw at its own size.
void placeBase(gfx::Bitmap& out, const gfx::Bitmap& picture)
{
    if (picture.transparent())
        gfx::blend(out, picture, gfx::BlendMode::Normal, 1.0);
    else
        gfx::copyPixels(out, picture, QRect(0, 0, picture.width(), picture.height()), 0, 0);
}

} // namespace

gfx::Bitmap onWhite(const gfx::Bitmap& picture)
{
    gfx::Bitmap out(picture.width(), picture.height(), false, 0xFFFFFFFF);
    placeBase(out, picture);
    return out;
}

gfx::Bitmap amountOver(const gfx::Bitmap& base, const gfx::Bitmap& result, double amount)
{
    gfx::Bitmap out;
    amountOver(out, base, result, amount);
    return out;
}

void amountOver(gfx::Bitmap& out, const gfx::Bitmap& base, const gfx::Bitmap& result, double amount)
{
    if (out.isNull() || !out.sameSize(result) || out.transparent())
        out = gfx::Bitmap(result.width(), result.height(), false, 0xFFFFFFFF);
    const double op = std::clamp(amount, 0.0, 100.0) / 100.0;
    // An opaque base that covers the result is copied row by row just before its row is blended,
    // while the row is still in the cache; any other base is first drawn over white.
    const bool direct = !base.transparent() && base.width() >= result.width() && base.height() >= result.height()
                        && op > 0;
    if (!direct) {
        out.fill(0xFFFFFFFF);
        placeBase(out, base);
    }
    if (op <= 0)
        return;
    if (op >= 1 && !result.transparent()) {
        gfx::copyPixels(out, result, QRect(0, 0, result.width(), result.height()), 0, 0);
        return;
    }
    // The graphics layer's own row blend, so the picture is exactly its normal draw at amount / 100.
    const int n = out.width();
    for (int y = 0; y < out.height(); ++y) {
        std::uint32_t* lo = out.row(y);
        if (direct)
            std::copy_n(base.row(y), n, lo);
        gfx::blendRow(lo, result.row(y), n, gfx::BlendMode::Normal, op, true);
    }
}

} // namespace effectblend

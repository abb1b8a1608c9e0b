#pragma once
// The two pictures the effects panel composes: a thumbnail flattened onto white, and an effect
// result laid over the unprocessed picture at the chosen strength.

#include "gfx/Bitmap.h"

namespace effectblend {

// An opaque copy of `picture` over white.
gfx::Bitmap onWhite(const gfx::Bitmap& picture);

// An opaque picture of the result's size: white, then `base` from the top-left corner at its own
// size, then `result` at opacity amount / 100 (amount clamped to 0 .. 100). Amount 0 gives the
// base, 100 the result alone (over white where the result is not opaque).
gfx::Bitmap amountOver(const gfx::Bitmap& base, const gfx::Bitmap& result, double amount);
// The same into `out`, reusing its pixels when it already has the result's size: a swipe blends
// many times a second, and fresh memory for each step costs more than the blend.
void amountOver(gfx::Bitmap& out, const gfx::Bitmap& base, const gfx::Bitmap& result, double amount);

} // namespace effectblend

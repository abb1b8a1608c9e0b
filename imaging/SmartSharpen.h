#pragma once
// Unsharp mask as a live composite: the source, with the detail that lies above its blurred copy
// added over it at amount / 100. Drawn on demand; changing the amount recomputes nothing.

#include "gfx/Bitmap.h"
#include "gfx/Layer.h"

namespace ZdImage {

class SmartSharpen {
public:
    // `source` is only read and must stay valid while the composite is drawn. The blurred copy
    // (width / 100 pixels both ways, 3 passes) is made here and held until dispose().
    SmartSharpen(const gfx::Bitmap& source, double amount);

    void changeAmount(double amount);
    // Detaches the layers and frees the blurred copy; drawing afterwards draws nothing.
    void dispose();

    // The composite: draw it with gfx::drawLayer, or into a bitmap of the source's size with draw().
    const gfx::Layer& layer() const { return root_; }
    void draw(gfx::Bitmap& target) const;

    const gfx::Bitmap& blurred() const { return blurred_; }

private:
    gfx::Bitmap blurred_;
    gfx::Layer root_;
};

} // namespace ZdImage

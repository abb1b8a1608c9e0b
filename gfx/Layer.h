#pragma once
// A tree of layers (bitmaps and groups) drawn into a bitmap.

#include <memory>
#include <vector>

#include <QTransform>

#include "gfx/BlendMode.h"
#include "gfx/Bitmap.h"
#include "gfx/DrawBitmap.h"
#include "gfx/Filter.h"

namespace gfx {

// A bitmap layer when `bitmap` is set, otherwise a group of `children` drawn first to last
// (bottom to top). The layer does not own its bitmap: it must outlive every draw of the tree.
struct Layer {
    const Bitmap* bitmap = nullptr;
    std::vector<Layer> children;
    QTransform matrix;                      // placement in the parent's coordinates
    double opacity = 1.0;
    BlendMode blendMode = BlendMode::Normal;
    std::vector<Filter> filters;            // applied in order to the layer's drawn picture
    bool smoothing = false;                 // bitmap layers: bilinear sampling when moved by a fraction, scaled or turned
    std::shared_ptr<const Layer> mask;      // soft mask: coverage times the mask's alpha
    bool visible = true;

    static Layer ofBitmap(const Bitmap& b, double x = 0, double y = 0)
    {
        Layer l;
        l.bitmap = &b;
        l.matrix = QTransform::fromTranslate(x, y);
        return l;
    }
    static Layer group(std::vector<Layer> kids)
    {
        Layer l;
        l.children = std::move(kids);
        return l;
    }
};

// Draws `layer` into `target`. The three rules of drawing a tree:
// 1. each child layer's matrix, opacity, blend mode, filters and mask apply as it is drawn;
// 2. the layer that is itself drawn ignores its own matrix, opacity, blend mode, filters and mask
//    (options.matrix places it instead, options.blendMode and options.opacity composite it);
// 3. filters never change the pixels of a layer's bitmap: they work on a copy.
// A child with filters or a mask, and a group composited in a mode other than Normal (Layer
// included), is first flattened into a transparent picture of the target's size, in target
// pixels; filters work there, so their sizes are target pixels. A Normal group without filters
// passes its opacity down to its children. options.smoothing smooths every bitmap of the tree.
void drawLayer(Bitmap& target, const Layer& layer, const DrawOptions& options = {});

} // namespace gfx

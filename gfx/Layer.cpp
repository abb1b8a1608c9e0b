#include "gfx/Layer.h"

#include "gfx/Blend.h"
#include "gfx/PixelMath.h"

namespace gfx {

namespace {

struct Context {
    QTransform matrix;
    double opacity = 1;
    bool smoothing = false;
    std::optional<QRect> clip;
};

void drawContent(Bitmap& target, const Layer& layer, const Context& c, BlendMode mode, const ColorTransform& ct);

// The layer's content alone, at full opacity and in Normal mode, in a transparent picture of the target's size.
Bitmap flattened(const Bitmap& target, const Layer& layer, const Context& c)
{
    Bitmap picture(target.width(), target.height(), true, 0);
    Context inner = c;
    inner.opacity = 1;
    inner.clip.reset();
    drawContent(picture, layer, inner, BlendMode::Normal, {});
    return picture;
}

// A flattened picture drawn into the target; the Layer mode composites as Normal once flattened.
void composite(Bitmap& target, const Bitmap& picture, BlendMode mode, double opacity, const std::optional<QRect>& clip,
               const ColorTransform& ct = {})
{
    DrawOptions o;
    o.colorTransform = ct;
    o.blendMode = mode == BlendMode::Layer ? BlendMode::Normal : mode;
    o.opacity = opacity;
    o.clip = clip;
    drawBitmap(target, picture, o);
}

// A child as rule 1 says: its own placement, opacity, mode, filters and mask.
void drawChild(Bitmap& target, const Layer& child, const Context& parent)
{
    if (!child.visible || child.opacity <= 0)
        return;
    Context c = parent;
    c.matrix = child.matrix * parent.matrix;
    const bool isGroup = child.bitmap == nullptr;
    const bool flatten = !child.filters.empty() || child.mask || (isGroup && child.blendMode != BlendMode::Normal);
    if (!flatten) {
        c.opacity = parent.opacity * child.opacity;
        drawContent(target, child, c, child.blendMode, {});
        return;
    }
    Bitmap picture = flattened(target, child, c);
    for (const Filter& f : child.filters)
        applyFilter(picture, picture, f);
    if (child.mask) {
        Context m = c;
        m.matrix = child.mask->matrix * parent.matrix;
        const Bitmap mask = flattened(target, *child.mask, m);
        std::uint32_t* p = picture.data();
        const std::uint32_t* q = mask.data();
        for (std::int64_t i = 0; i < picture.pixelCount(); ++i) {
            const int a = (alphaOf(p[i]) * alphaOf(q[i]) + 127) / 255;
            p[i] = (p[i] & 0x00FFFFFFu) | (std::uint32_t(a) << 24);
        }
    }
    composite(target, picture, child.blendMode, parent.opacity * child.opacity, parent.clip);
}

// The layer's content (its bitmap, or its children) at c.matrix, composited in `mode`.
void drawContent(Bitmap& target, const Layer& layer, const Context& c, BlendMode mode, const ColorTransform& ct)
{
    if (layer.bitmap) {
        if (layer.bitmap->isNull())
            return;
        DrawOptions o;
        o.matrix = c.matrix;
        o.colorTransform = ct;
        o.blendMode = mode == BlendMode::Layer ? BlendMode::Normal : mode;
        o.opacity = c.opacity;
        o.smoothing = c.smoothing || layer.smoothing;
        o.clip = c.clip;
        drawBitmap(target, *layer.bitmap, o);
        return;
    }
    for (const Layer& child : layer.children)
        drawChild(target, child, c);
}

} // namespace

void drawLayer(Bitmap& target, const Layer& layer, const DrawOptions& options)
{
    requireNotNull(target, "drawLayer");
    Context c;
    c.matrix = options.matrix;
    c.opacity = options.opacity;
    c.smoothing = options.smoothing;
    c.clip = options.clip;
    const bool simple = layer.bitmap != nullptr
        || (options.blendMode == BlendMode::Normal && options.colorTransform.isIdentity());
    if (simple) {
        drawContent(target, layer, c, options.blendMode, options.colorTransform);
        return;
    }
    // A group drawn in a mode or through a colour transform is flattened first.
    composite(target, flattened(target, layer, c), options.blendMode, options.opacity, options.clip,
              options.colorTransform);
}

} // namespace gfx

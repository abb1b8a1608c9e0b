#include "effects/GradFill.h"

#include <numbers>

#include "effects/RecipeSteps.h"
#include "gfx/Blend.h"
#include "imaging/BlackWhiteAs.h"
#include "imaging/OpaqueCopy.h"
#include "imaging/Vignette.h"

namespace ZdImage {

namespace {

// The one recipe of both classes; they differ in the stops and the gradient's mode.
gfx::Bitmap gradientLit(const gfx::Bitmap& source, std::initializer_list<Stop> stops, gfx::BlendMode mode)
{
    const int w = source.width(), h = source.height();
    gfx::Bitmap lit;
    {
        const gfx::Bitmap light = gradientRect(w, h, stops, -std::numbers::pi / 3.27);
        gfx::Bitmap contrasty = opaqueCopy(source);
        const gfx::Bitmap grey = BlackWhiteAs(contrasty, 3).takeBitmapData();
        curve(contrasty, "contrast");
        // The opaque copy at the bottom of the stack covers its white: the layers go onto it.
        lit = layOnto(std::move(contrasty), light, mode, 0.55);
        gfx::blend(lit, grey, gfx::BlendMode::Overlay, 0.45);
    }
    return Vignette(std::move(lit), 20).takeBitmapData();
}

} // namespace

GradFill::GradFill(const gfx::Bitmap& source, std::uint32_t first, std::uint32_t last)
{
    bitmapData_ = gradientLit(source, {{first, 0}, {last, 255}}, gfx::BlendMode::Lighten);
}

GradFill3::GradFill3(const gfx::Bitmap& source, std::uint32_t first, std::uint32_t middle, std::uint32_t last,
                     gfx::BlendMode mode)
{
    bitmapData_ = gradientLit(source, {{first, 0}, {middle, 128}, {last, 255}}, mode);
}

} // namespace ZdImage

/*
 * Looks up a preset by its id and builds the picture from the photo upwards: tone curve, optional
 * vignette, then the texture on top. The caller's mode and opacity apply to the texture alone, and
 * an unlisted id gets its picture from unknownPreset.
 */
#include "effects/ViewFinder.h"

#include <string>

#include "effects/RecipeSteps.h"
#include "imaging/Vignette.h"

namespace ZdImage {

namespace {

// One row of the table; the views and pointers refer to string literals, so they stay valid for
// the whole run.
struct ViewFinderPreset {
    std::string_view id;
    std::string_view curve;
    bool vignette;
    const char* texture;
    const char* thumbTexture;
};

// The ids are matched as whole strings and have gaps: viewFinder5 and viewFinder7 have no row and
// count as unknown.
constexpr ViewFinderPreset kPresets[] = {
    {"viewFinder1", "greenCurvesLess", true, "viewfinder1.jpg", "viewfinder1_thumb.jpg"},
    {"viewFinder2", "purpleColor", true, "viewfinder2.jpg", "viewfinder2_thumb.jpg"},
    {"viewFinder3", "contrast", false, "viewfinder3.jpg", "viewfinder3_thumb.jpg"},
    {"viewFinder4", "contrast", false, "viewfinder4.jpg", "viewfinder4_thumb.jpg"},
    {"viewFinder6", "contrast", false, "viewfinder6.jpg", "viewfinder6_thumb.jpg"},
    {"viewFinder8", "contrast", false, "viewfinder8.jpg", "viewfinder8_thumb.jpg"},
    {"viewFinder9", "contrast", false, "viewfinder9.jpg", "viewfinder9_thumb.jpg"},
};

} // namespace

ViewFinder::ViewFinder(const gfx::Bitmap& source, std::string_view preset, gfx::BlendMode mode, double opacity,
                       bool isThumb)
{
    const ViewFinderPreset* p = nullptr;
    // The loop runs on after a match, so if two rows shared an id the later one would win.
    for (const ViewFinderPreset& candidate : kPresets)
        if (candidate.id == preset)
            p = &candidate;
    if (!p) {
        bitmapData_ = unknownPreset("ViewFinder", preset, source);
        return;
    }
    gfx::Bitmap base = curved(source, p->curve);
    // The vignette goes on before the texture, so it shades the photo and not the frame laid over
    // it.
    if (p->vignette)
        base = Vignette(std::move(base), 20).takeBitmapData();
    const gfx::Bitmap frame = textureFit(isThumb ? p->thumbTexture : p->texture, source.width(), source.height());
    bitmapData_ = layOnto(std::move(base), frame, mode, opacity);
}

} // namespace ZdImage

#pragma once
// The 65 effects in display order: each row's id, caption, default amount, live dragging and
// blend mode, and the recipe that the dispatcher builds for it.

#include <optional>
#include <span>
#include <string_view>

#include "gfx/BlendMode.h"
#include "gfx/Bitmap.h"

namespace ZdImage {

// What a recipe is told about its run besides the source.
struct EffectRun {
    bool thumbMode = false;
    int thumbWidth = 0, thumbHeight = 0;
    std::optional<gfx::BlendMode> blendMode;
    double opacity = 1;
};

struct EffectSpec {
    std::string_view id;
    std::string_view name; // UTF-8
    double defAmount;
    bool liveDragging;
    std::optional<gfx::BlendMode> blendMode;
    gfx::Bitmap (*recipe)(const gfx::Bitmap& source, const EffectRun& run);
};

std::span<const EffectSpec> effectCatalogue();

} // namespace ZdImage

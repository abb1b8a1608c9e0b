/*
 * Holds the fixed table that ties each effect id to its caption, starting strength, live-drag
 * flag, optional blend mode and recipe. A recipe is a lambda without captures that builds one
 * effect object from the source and takes its bitmap, so nothing is carried from one run to the
 * next. What varies between runs comes in through EffectRun: the viewfinder rows read blend mode
 * and opacity, and the texture-like effects read the thumbnail flag. CallEffects copies the
 * descriptive fields into its own rows and comes back here, by id, for the recipe.
 */
#include "effects/EffectCatalogue.h"

#include "effects/BWCooler.h"
#include "effects/BWWarmer.h"
#include "effects/Chromatic.h"
#include "effects/CoolingFilter.h"
#include "effects/CrossProcess.h"
#include "effects/Cyanotype.h"
#include "effects/DuoTone.h"
#include "effects/GlowingBW.h"
#include "effects/GradFill.h"
#include "effects/GrittyHDR.h"
#include "effects/Grungy.h"
#include "effects/HighContrastBW.h"
#include "effects/HolgaArt.h"
#include "effects/Instant.h"
#include "effects/LOMOART.h"
#include "effects/Oldies.h"
#include "effects/Orton.h"
#include "effects/PINHOLE.h"
#include "effects/PopArt.h"
#include "effects/Retro.h"
#include "effects/Sepia.h"
#include "effects/Silver.h"
#include "effects/SketckFilter.h"
#include "effects/TiltShift.h"
#include "effects/ViewFinder.h"
#include "effects/Vintage.h"
#include "effects/VioletFilter.h"
#include "effects/WarmingFilter.h"
#include "imaging/BlackWhiteAs.h"
#include "imaging/Vibrance.h"

namespace ZdImage {

namespace {

// "LomoArt" runs with the thumbnail flag false even in the thumbnail pass; the pop-art mosaics
// work at the thumbnail size in thumbnail mode and at the source's size otherwise.
const EffectSpec kCatalogue[] = {
    {"instant1", "Instant 1", 100, true, std::nullopt,
     [](const gfx::Bitmap& s, const EffectRun&) { return Instant(s, 0x070142, 1).takeBitmapData(); }},
    {"instant2", "Instant 2", 100, true, std::nullopt,
     [](const gfx::Bitmap& s, const EffectRun&) { return Instant(s, 0x003366, 1).takeBitmapData(); }},
    {"instant3", "Instant 3", 100, true, std::nullopt,
     [](const gfx::Bitmap& s, const EffectRun&) { return Instant(s, 0x3E0010, 1).takeBitmapData(); }},
    {"instant5", "Instant 4", 100, true, std::nullopt,
     [](const gfx::Bitmap& s, const EffectRun&) { return GradFill(s, 0xE10019, 0x0C5420).takeBitmapData(); }},
    {"instant6", "Instant 5", 100, true, std::nullopt,
     [](const gfx::Bitmap& s, const EffectRun&) { return GradFill(s, 0x005FE1, 0x0C5420).takeBitmapData(); }},
    {"instant10", "Instant 6", 100, true, std::nullopt,
     [](const gfx::Bitmap& s, const EffectRun&) { return Chromatic(s, 0xFF6E02, 0xFFFF00, 0xFF6D00).takeBitmapData(); }},
    {"instant11", "Instant 7", 100, true, std::nullopt,
     [](const gfx::Bitmap& s, const EffectRun&) { return GradFill3(s, 0x0A00B2, 0xFF0000, 0xFFFC00).takeBitmapData(); }},
    {"instant13", "Instant 8", 100, true, std::nullopt,
     [](const gfx::Bitmap& s, const EffectRun&) { return GradFill3(s, 0xE56F30, 0xF79A76, 0xFF0612, gfx::BlendMode::Screen).takeBitmapData(); }},
    {"lomoArt1", "LomoArt", 90, true, std::nullopt,
     [](const gfx::Bitmap& s, const EffectRun&) { return LOMOART(s, 1, false).takeBitmapData(); }},
    {"viewFinder1", "Viewfinder", 100, true, gfx::BlendMode::Multiply,
     [](const gfx::Bitmap& s, const EffectRun& r) { return ViewFinder(s, "viewFinder1", r.blendMode.value_or(gfx::BlendMode::Normal), r.opacity, r.thumbMode).takeBitmapData(); }},
    {"viewFinder2", "Viewfinder 2", 100, true, gfx::BlendMode::Multiply,
     [](const gfx::Bitmap& s, const EffectRun& r) { return ViewFinder(s, "viewFinder2", r.blendMode.value_or(gfx::BlendMode::Normal), r.opacity, r.thumbMode).takeBitmapData(); }},
    {"viewFinder3", "Viewfinder 3", 100, true, gfx::BlendMode::HardLight,
     [](const gfx::Bitmap& s, const EffectRun& r) { return ViewFinder(s, "viewFinder3", r.blendMode.value_or(gfx::BlendMode::Normal), r.opacity, r.thumbMode).takeBitmapData(); }},
    {"viewFinder4", "Viewfinder 4", 100, true, gfx::BlendMode::Darken,
     [](const gfx::Bitmap& s, const EffectRun& r) { return ViewFinder(s, "viewFinder4", r.blendMode.value_or(gfx::BlendMode::Normal), r.opacity, r.thumbMode).takeBitmapData(); }},
    {"viewFinder6", "Viewfinder 5", 100, true, gfx::BlendMode::Multiply,
     [](const gfx::Bitmap& s, const EffectRun& r) { return ViewFinder(s, "viewFinder6", r.blendMode.value_or(gfx::BlendMode::Normal), r.opacity, r.thumbMode).takeBitmapData(); }},
    {"viewFinder8", "Viewfinder 6", 100, true, gfx::BlendMode::Darken,
     [](const gfx::Bitmap& s, const EffectRun& r) { return ViewFinder(s, "viewFinder8", r.blendMode.value_or(gfx::BlendMode::Normal), r.opacity, r.thumbMode).takeBitmapData(); }},
    {"viewFinder9", "Viewfinder 7", 100, true, gfx::BlendMode::HardLight,
     [](const gfx::Bitmap& s, const EffectRun& r) { return ViewFinder(s, "viewFinder9", r.blendMode.value_or(gfx::BlendMode::Normal), r.opacity, r.thumbMode).takeBitmapData(); }},
    {"crossProcess2", "Cross Process", 85, false, std::nullopt,
     [](const gfx::Bitmap& s, const EffectRun&) { return CrossProcess(s, 2).takeBitmapData(); }},
    {"bwCooler", "B&W Cooler", 100, true, std::nullopt,
     [](const gfx::Bitmap& s, const EffectRun&) { return BWCooler(s).takeBitmapData(); }},
    {"bwWarmer", "B&W Warmer", 100, true, std::nullopt,
     [](const gfx::Bitmap& s, const EffectRun&) { return BWWarmer(s).takeBitmapData(); }},
    {"bw", "B&W", 100, true, std::nullopt,
     [](const gfx::Bitmap& s, const EffectRun&) { return BlackWhiteAs(s, 3).takeBitmapData(); }},
    {"vintage", "Vintage 1", 75, true, std::nullopt,
     [](const gfx::Bitmap& s, const EffectRun&) { return Vintage(s, 0xFFFF9D, 0xC61689, 1).takeBitmapData(); }},
    {"vintage2", "Vintage 2", 75, true, std::nullopt,
     [](const gfx::Bitmap& s, const EffectRun&) { return Vintage(s, 0xFFFFFF, 0xFFFFFF, 2).takeBitmapData(); }},
    {"vintage11", "Vintage 3", 75, true, std::nullopt,
     [](const gfx::Bitmap& s, const EffectRun&) { return Retro(s).takeBitmapData(); }},
    {"vintage1", "Vintage 4", 75, true, std::nullopt,
     [](const gfx::Bitmap& s, const EffectRun&) { return Vintage(s, 0xBCFF6F, 0xAD3232, 1).takeBitmapData(); }},
    {"vintage7", "Vintage 5", 75, true, std::nullopt,
     [](const gfx::Bitmap& s, const EffectRun& r) { return Oldies(s, 5, r.thumbMode).takeBitmapData(); }},
    {"vintage12", "Vintage 6", 75, true, std::nullopt,
     [](const gfx::Bitmap& s, const EffectRun&) { return Silver(s, 2).takeBitmapData(); }},
    {"vintage13", "Vintage 7", 75, true, std::nullopt,
     [](const gfx::Bitmap& s, const EffectRun& r) { return Oldies(s, 8, r.thumbMode).takeBitmapData(); }},
    {"vintage14", "Vintage 8", 75, true, std::nullopt,
     [](const gfx::Bitmap& s, const EffectRun&) { return Vintage(s, 0xFFC6E7, 0x0F9800, 1).takeBitmapData(); }},
    {"vintage9", "Old Photo 1", 75, true, std::nullopt,
     [](const gfx::Bitmap& s, const EffectRun& r) { return Oldies(s, 7, r.thumbMode).takeBitmapData(); }},
    {"vintage3", "Old Photo 2", 75, true, std::nullopt,
     [](const gfx::Bitmap& s, const EffectRun& r) { return Oldies(s, 1, r.thumbMode).takeBitmapData(); }},
    {"vintage4", "Old Photo 3", 75, true, std::nullopt,
     [](const gfx::Bitmap& s, const EffectRun& r) { return Oldies(s, 2, r.thumbMode).takeBitmapData(); }},
    {"vintage5", "Old Photo 4", 75, true, std::nullopt,
     [](const gfx::Bitmap& s, const EffectRun& r) { return Oldies(s, 3, r.thumbMode).takeBitmapData(); }},
    {"vintage6", "Old Photo 5", 75, true, std::nullopt,
     [](const gfx::Bitmap& s, const EffectRun& r) { return Oldies(s, 4, r.thumbMode).takeBitmapData(); }},
    {"vintage8", "Old Photo 6", 75, true, std::nullopt,
     [](const gfx::Bitmap& s, const EffectRun& r) { return Oldies(s, 6, r.thumbMode).takeBitmapData(); }},
    {"vintage10", "Old Photo 7", 75, true, std::nullopt,
     [](const gfx::Bitmap& s, const EffectRun&) { return Silver(s, 1).takeBitmapData(); }},
    {"glowingBW", "Glowing B&W", 100, true, std::nullopt,
     [](const gfx::Bitmap& s, const EffectRun&) { return GlowingBW(s).takeBitmapData(); }},
    {"highContrastBW", "B&W Dramat\u0131c", 100, true, std::nullopt,
     [](const gfx::Bitmap& s, const EffectRun&) { return HighContrastBW(s).takeBitmapData(); }},
    {"sepia", "Sepia", 80, true, std::nullopt,
     [](const gfx::Bitmap& s, const EffectRun&) { return Sepia(s).takeBitmapData(); }},
    {"pinhole2", "Pinhole", 100, true, std::nullopt,
     [](const gfx::Bitmap& s, const EffectRun& r) { return PINHOLE(s, 2, r.thumbMode).takeBitmapData(); }},
    {"grittyHDR", "Gritty HDR", 100, true, std::nullopt,
     [](const gfx::Bitmap& s, const EffectRun&) { return GrittyHDR(s).takeBitmapData(); }},
    {"grungy1", "Grunge 1", 70, true, std::nullopt,
     [](const gfx::Bitmap& s, const EffectRun& r) { return Grungy(s, 1, r.thumbMode).takeBitmapData(); }},
    {"grungy2", "Grunge 2", 70, true, std::nullopt,
     [](const gfx::Bitmap& s, const EffectRun& r) { return Grungy(s, 2, r.thumbMode).takeBitmapData(); }},
    {"warmingFilter", "Warming", 70, true, std::nullopt,
     [](const gfx::Bitmap& s, const EffectRun&) { return WarmingFilter(s).takeBitmapData(); }},
    {"coolingFilter1", "Cooling", 70, true, std::nullopt,
     [](const gfx::Bitmap& s, const EffectRun&) { return CoolingFilter(s, 1).takeBitmapData(); }},
    {"violetFilter", "Violet", 70, true, std::nullopt,
     [](const gfx::Bitmap& s, const EffectRun&) { return VioletFilter(s).takeBitmapData(); }},
    {"orton", "Orton", 100, true, std::nullopt,
     [](const gfx::Bitmap& s, const EffectRun&) { return Orton(s).takeBitmapData(); }},
    {"vibrance", "Vibrance", 75, true, std::nullopt,
     [](const gfx::Bitmap& s, const EffectRun&) { return Vibrance(s).takeBitmapData(); }},
    {"titShift1", "TiltShift", 100, true, std::nullopt,
     [](const gfx::Bitmap& s, const EffectRun&) { return TiltShift(s, TiltShiftOptions{128, 4, 0, 0}, 2).takeBitmapData(); }},
    {"holga1", "HolgaArt", 100, true, std::nullopt,
     [](const gfx::Bitmap& s, const EffectRun& r) { return HolgaArt(s, 1, r.thumbMode).takeBitmapData(); }},
    {"cyanotype1", "Cyanotype", 100, true, std::nullopt,
     [](const gfx::Bitmap& s, const EffectRun& r) { return Cyanotype(s, 1, r.thumbMode).takeBitmapData(); }},
    {"sketchFilter", "Sketch", 50, true, std::nullopt,
     [](const gfx::Bitmap& s, const EffectRun&) { return SketckFilter(s).takeBitmapData(); }},
    {"popArt4", "Pop Art 1", 100, true, std::nullopt,
     [](const gfx::Bitmap& s, const EffectRun& r) { return PopArt(s, "popArt4", r.thumbMode ? r.thumbWidth : s.width(), r.thumbMode ? r.thumbHeight : s.height()).takeBitmapData(); }},
    {"popArt1", "Pop Art 2", 100, true, std::nullopt,
     [](const gfx::Bitmap& s, const EffectRun& r) { return PopArt(s, "popArt1", r.thumbMode ? r.thumbWidth : s.width(), r.thumbMode ? r.thumbHeight : s.height()).takeBitmapData(); }},
    {"popArt2", "Pop Art 3", 100, true, std::nullopt,
     [](const gfx::Bitmap& s, const EffectRun& r) { return PopArt(s, "popArt2", r.thumbMode ? r.thumbWidth : s.width(), r.thumbMode ? r.thumbHeight : s.height()).takeBitmapData(); }},
    {"popArt5", "Pop Art 4", 100, true, std::nullopt,
     [](const gfx::Bitmap& s, const EffectRun& r) { return PopArt(s, "popArt5", r.thumbMode ? r.thumbWidth : s.width(), r.thumbMode ? r.thumbHeight : s.height()).takeBitmapData(); }},
    {"popArt6", "Pop Art 5", 100, true, std::nullopt,
     [](const gfx::Bitmap& s, const EffectRun& r) { return PopArt(s, "popArt6", r.thumbMode ? r.thumbWidth : s.width(), r.thumbMode ? r.thumbHeight : s.height()).takeBitmapData(); }},
    {"popArt7", "Pop Art 6", 100, true, std::nullopt,
     [](const gfx::Bitmap& s, const EffectRun& r) { return PopArt(s, "popArt7", r.thumbMode ? r.thumbWidth : s.width(), r.thumbMode ? r.thumbHeight : s.height()).takeBitmapData(); }},
    {"popArt8", "Pop Art 7", 100, true, std::nullopt,
     [](const gfx::Bitmap& s, const EffectRun& r) { return PopArt(s, "popArt8", r.thumbMode ? r.thumbWidth : s.width(), r.thumbMode ? r.thumbHeight : s.height()).takeBitmapData(); }},
    {"duotone12", "Duotone 1", 100, true, std::nullopt,
     [](const gfx::Bitmap& s, const EffectRun&) { return DuoTone(s, 0xFFCC00, 0x660099).takeBitmapData(); }},
    {"duotone14", "Duotone 2", 100, true, std::nullopt,
     [](const gfx::Bitmap& s, const EffectRun&) { return DuoTone(s, 0xFFFF00, 0xFF0098).takeBitmapData(); }},
    {"duotone15", "Duotone 3", 100, true, std::nullopt,
     [](const gfx::Bitmap& s, const EffectRun&) { return DuoTone(s, 0xFF3232, 0x1E0099).takeBitmapData(); }},
    {"duotone20", "Duotone 4", 100, true, std::nullopt,
     [](const gfx::Bitmap& s, const EffectRun&) { return DuoTone(s, 0xFFCCCC, 0x661400).takeBitmapData(); }},
    {"duotone21", "Duotone 5", 100, true, std::nullopt,
     [](const gfx::Bitmap& s, const EffectRun&) { return DuoTone(s, 0x00FF33, 0x000099).takeBitmapData(); }},
    {"duotone22", "Duotone 6", 100, true, std::nullopt,
     [](const gfx::Bitmap& s, const EffectRun&) { return DuoTone(s, 0xEAFF99, 0x000099).takeBitmapData(); }},
    {"duotone23", "Duotone 7", 100, true, std::nullopt,
     [](const gfx::Bitmap& s, const EffectRun&) { return DuoTone(s, 0xFFFF32, 0x000099).takeBitmapData(); }},
};

} // namespace

// The view points at the static table, so entries stay valid for the whole program and a new row
// is picked up without a count to update. Ids are lookup keys and do not follow the captions:
// "instant5" is shown as "Instant 4". Viewfinder and pop-art rows repeat their id inside the
// recipe, so both must change together. A thumbnail run needs real sizes for pop art: 70 x 70
// gives a 70 x 70 mosaic even from a 1000 x 800 source, and doCall's default sizes are 0. Only
// "crossProcess2" turns live dragging off.
std::span<const EffectSpec> effectCatalogue() { return kCatalogue; }

} // namespace ZdImage

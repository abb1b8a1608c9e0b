/*
 * Builds one of eight aged-photo looks, chosen by number, and leaves it in bitmapData_. Each
 * preset first tones the photo through threshold, duotone, curves or enhanced grey, and all but
 * preset 4 then combine it with a texture fitted to the source's size. In presets 1 to 3 the
 * texture is the base and the photo the layer; in 5 to 8 it is the other way round. The thumbnail
 * flag is stored before any preset runs.
 */
#include "effects/Oldies.h"

#include "effects/RecipeSteps.h"
#include "imaging/AdjustableThreshold.h"
#include "imaging/BlackWhiteAs.h"
#include "imaging/BlurImage.h"
#include "imaging/ColorMatrix.h"
#include "imaging/DuoTone2.h"
#include "imaging/EnhanceDetail2.h"
#include "imaging/LevelToBmp.h"
#include "imaging/OpaqueCopy.h"
#include "imaging/ZandrelDropShadowFilter.h"

namespace ZdImage {

namespace {

// Wraps a single saturation change as the 20-number matrix that colourMatrix takes.
std::array<double, 20> saturation(double v)
{
    ColorMatrix m;
    m.adjustSaturation(v);
    return m.toArray();
}

} // namespace

Oldies::Oldies(const gfx::Bitmap& source, int preset, bool thumb) : isThumb(thumb)
{
    switch (preset) {
    case 1: preset_1(source); break;
    case 2: preset_2(source); break;
    case 3: preset_3(source); break;
    case 4: preset_4(source); break;
    case 5: preset_5(source); break;
    case 6: preset_6(source); break;
    case 7: preset_7(source); break;
    case 8: preset_8(source); break;
    default: bitmapData_ = unknownPreset("Oldies", std::to_string(preset), source);
    }
}

void Oldies::preset_1(const gfx::Bitmap& source)
{
    const int w = source.width(), h = source.height();
    gfx::Bitmap printed;
    {
        // The limits are 86.7 and 188.7 on the 0 to 255 scale; preset_3 uses the same pair.
        const gfx::Bitmap ink = AdjustableThreshold(source, 0.34 * 255, 0.74 * 255).takeBitmapData();
        printed = layOnto(textureFit(texture("oldies1.jpg", "oldies1_thumb.jpg"), w, h), ink, gfx::BlendMode::Multiply);
    }
    // The sizes follow the width, 80 for a source 800 wide, so the effect keeps its proportion on
    // small pictures.
    bitmapData_ = ZandrelDropShadowFilter(printed, w / 10.0, w / 10.0, 0x000000, true, 10, 1.5, 2).takeBitmapData();
}

void Oldies::preset_2(const gfx::Bitmap& source)
{
    gfx::Bitmap detail;
    {
        gfx::Bitmap grey = BlackWhiteAs(source, 1).takeBitmapData();
        ColorMatrix brighter;
        brighter.adjustColor(20, 0, 0, 0);
        // The grey is adjusted in place before EnhanceDetail2, which therefore works on the
        // changed values.
        colourMatrix(grey, brighter.toArray());
        detail = EnhanceDetail2(grey, 1, 1.4).takeBitmapData();
    }
    BlurImage(detail, 3, 1, 1);
    // In hard light the upper layer decides where to darken or lighten, so swapping photo and
    // paper would change the look.
    bitmapData_ = layOnto(textureFit(texture("oldies6.jpg", "oldies6_thumb.jpg"), source.width(), source.height()),
                          detail, gfx::BlendMode::HardLight);
}

void Oldies::preset_3(const gfx::Bitmap& source)
{
    gfx::Bitmap tinted;
    {
        const gfx::Bitmap ink = AdjustableThreshold(source, 0.34 * 255, 0.74 * 255).takeBitmapData();
        tinted = DuoTone2(ink, 0xECAE68, 0x000000).takeBitmapData();
    }
    // The colours are already applied here, so the blur mixes the two tones; preset_4 blurs first
    // and colours afterwards.
    BlurImage(tinted, 0.3, 0.3, 3);
    bitmapData_ = layOnto(textureFit(texture("oldies7.jpg", "oldies7_thumb.jpg"), source.width(), source.height()),
                          tinted, gfx::BlendMode::HardLight);
}

void Oldies::preset_4(const gfx::Bitmap& source)
{
    // The limits are 12.75 and 173.4, a wider span than in presets 1 and 3.
    gfx::Bitmap ink = AdjustableThreshold(source, 0.05 * 255, 0.68 * 255).takeBitmapData();
    BlurImage(ink, 3, 0.3, 0.3);
    bitmapData_ = DuoTone2(ink, 0xFFFFFF, 0x352F2A).takeBitmapData();
}

void Oldies::preset_5(const gfx::Bitmap& source)
{
    gfx::Bitmap faded;
    {
        // colourMatrix writes into its bitmap and the source is const, so it gets a copy.
        gfx::Bitmap muted = opaqueCopy(source);
        colourMatrix(muted, saturation(-35));
        faded = std::move(muted);
    }
    // Saturation mixes red, green and blue, so its two passes stand before and after this
    // function, not in it.
    mapLevelsInPlace(faded, [](const gfx::Bitmap& s) {
        const gfx::Bitmap levelled = curved(s, "levels1Map");
        gfx::Bitmap lifted = LevelToBmp(levelled, 30, 0, 0).takeBitmapData();
        // The curve must come last: it reshapes values that LevelToBmp has already moved.
        curve(lifted, "contrast2");
        return lifted;
    });
    colourMatrix(faded, saturation(-17));
    const gfx::Bitmap paper = textureFit(texture("oldies5.jpg", "oldies5_thumb.jpg"), source.width(), source.height());
    bitmapData_ = layOnto(std::move(faded), paper, gfx::BlendMode::Multiply);
}

void Oldies::preset_6(const gfx::Bitmap& source)
{
    // DuoTone2 returns a new bitmap, so the curves below can work in place without touching the
    // source.
    gfx::Bitmap dark = DuoTone2(source, 0xFFFFFF, 0x281C02).takeBitmapData();
    mapLevelsInPlace(dark, [](const gfx::Bitmap& s) {
        gfx::Bitmap c = curved(s, "darkerMap");
        // The two curves do not commute: contrastHigh acts on levels already changed by darkerMap.
        curve(c, "contrastHigh");
        return c;
    });
    const gfx::Bitmap paper = textureFit(texture("oldies6.jpg", "oldies6_thumb.jpg"), source.width(), source.height());
    bitmapData_ = layOnto(std::move(dark), paper, gfx::BlendMode::Overlay, 0.65);
}

void Oldies::preset_7(const gfx::Bitmap& source)
{
    gfx::Bitmap toned = DuoTone2(source, 0xFFFFFF, 0x0B0802).takeBitmapData();
    // Applied after the duotone, so the contrast curve also shifts the two tones themselves.
    curve(toned, "contrast");
    const gfx::Bitmap paper = textureFit(texture("oldies7.jpg", "oldies7_thumb.jpg"), source.width(), source.height());
    bitmapData_ = layOnto(std::move(toned), paper, gfx::BlendMode::Overlay);
}

void Oldies::preset_8(const gfx::Bitmap& source)
{
    const gfx::Bitmap paper = textureFit(texture("oldies8.jpg", "oldies8_thumb.jpg"), source.width(), source.height());
    // Multiply can only darken, so the paper shows most in the photo's light areas and fades in
    // its blacks.
    bitmapData_ = layOnto(curved(source, "contrast"), paper, gfx::BlendMode::Multiply);
}

} // namespace ZdImage

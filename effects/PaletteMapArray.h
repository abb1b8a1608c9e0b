#pragma once
// The 17 constant tone curves of the effects, looked up by name. Each table holds,
// per channel, 256 output levels already placed in that channel's byte of
// 0xAARRGGBB (red L << 16, green L << 8, blue L), ready for the graphics layer's
// per-channel palette map; an absent channel keeps its levels.
//
// The tables are built once and shared by every PaletteMapArray: nothing writes them.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace ZdImage {

struct ToneCurveTable {
    using Channel = std::optional<std::array<std::uint32_t, 256>>;
    Channel r, g, b;
};

struct ToneCurveSet;

class PaletteMapArray {
public:
    PaletteMapArray();

    // The held table of `key` (matched exactly), or null for any other key.
    const ToneCurveTable* getPaletteArray(std::string_view key) const;

    const ToneCurveTable& contrastObj;
    const ToneCurveTable& contrast2;
    const ToneCurveTable& contrastHigh;
    const ToneCurveTable& contrastInstant;
    const ToneCurveTable& crossProc;
    const ToneCurveTable& crossProc2;
    const ToneCurveTable& warmerMap;
    const ToneCurveTable& coolerMap;
    const ToneCurveTable& instantMap;
    const ToneCurveTable& levels1Map;
    const ToneCurveTable& gammaLight;
    const ToneCurveTable& darkerMap;
    const ToneCurveTable& redCurves;
    const ToneCurveTable& greenCurves;
    const ToneCurveTable& greenCurvesLess;
    const ToneCurveTable& purpleColor;
    const ToneCurveTable& instantLevels;

private:
    explicit PaletteMapArray(const ToneCurveSet& set);
};

} // namespace ZdImage

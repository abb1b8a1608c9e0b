/*
 * Computes constant tone curves as 256-entry tables and hands them out by name. build() samples
 * splines and power functions through levels(), which also moves each level into its channel's
 * byte, and then lowers a few entries by one. tables() keeps the single finished set, and each
 * PaletteMapArray only binds references to it, so creating one is cheap after the first.
 */
#include "effects/PaletteMapArray.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>

#include "effects/NaturalSpline.h"

namespace ZdImage {

struct ToneCurveSet {
    ToneCurveTable contrast, contrast2, contrastHigh, contrastInstant, crossProc, crossProc2, warmerMap, coolerMap,
        instantMap, levels1Map, gammaLight, darkerMap, redCurves, greenCurves, greenCurvesLess, purpleColor,
        instantLevels;
};

namespace {

using Curve = std::function<double(double)>;
using Channel = ToneCurveTable::Channel;

// The bit position of each channel's byte in 0xAARRGGBB; the shift passed to levels() must match
// the field that receives the table.
enum Shift { Red = 16, Green = 8, Blue = 0 };

// The whole level of f(v), limited to 0..255; the tiny lift keeps values that the
// curve meets exactly from falling one short through rounding in the evaluation.
Channel levels(const Curve& f, Shift shift)
{
    std::array<std::uint32_t, 256> t{};
    for (int v = 0; v < 256; ++v) {
        const double level = std::clamp(std::floor(f(v) + 1e-9), 0.0, 255.0);
        // With the shift applied here the three looked-up values can simply be combined: input 73
        // of the contrast curve gives 51, stored as 0x330000 for red and 0x003300 for green.
        t[std::size_t(v)] = std::uint32_t(level) << shift;
    }
    return t;
}

Curve spline(std::initializer_list<std::pair<double, double>> points)
{
    return NaturalSpline(std::vector<std::pair<double, double>>(points));
}

Curve power(double gamma)
{
    // 0 and 255 stay fixed for any positive gamma. Below 1 the middle rises: with 82/255, input
    // 128 becomes 204; above 1, as in darkerMap, it falls.
    return [gamma](double v) { return 255 * std::pow(v / 255, gamma); };
}

// The branch also keeps pow away from a negative base, which would give NaN with this fractional
// exponent. Input 88 gives 0, 89 gives 1 and 255 gives 255.
double levelsFrom88(double v) { return v <= 88 ? 0 : 255 * std::pow((v - 88) / 167, 254.0 / 255); }

// The curve is sampled once per channel because the stored values differ by their shift, even
// where the levels are equal.
ToneCurveTable all(const Curve& f) { return {levels(f, Red), levels(f, Green), levels(f, Blue)}; }

// The entries that hold one level less than the curve gives.
void oneBelow(Channel& channel, Shift shift, std::initializer_list<int> inputs)
{
    // The channel must hold a table and the level must be at least 1: subtracting from 0 would
    // wrap the unsigned entry and set bits of other channels. One level is 1 << shift, so green
    // drops by 0x100.
    for (int v : inputs)
        (*channel)[std::size_t(v)] -= 1u << shift;
}

ToneCurveSet build()
{
    ToneCurveSet s;
    s.contrast = all(spline({{0, 0}, {73, 51}, {176, 195}, {255, 255}}));
    s.contrast2 = all(spline({{0, 0}, {60, 30}, {216, 224}, {230, 243}, {255, 255}}));
    s.contrastHigh = all(spline({{0, 0}, {84, 44}, {147, 157}, {166, 190}, {255, 255}}));
    // nullopt leaves a channel unmapped, so red passes through unchanged here while green rises a
    // little and blue a lot.
    s.contrastInstant = {std::nullopt, levels(power(214.0 / 255), Green), levels(power(82.0 / 255), Blue)};
    s.crossProc = {levels(spline({{0, 0}, {88, 67}, {170, 212}, {255, 255}}), Red),
                   levels(spline({{0, 0}, {86, 72}, {170, 210}, {255, 255}}), Green),
                   levels(spline({{0, 0}, {55, 80}, {205, 180}, {255, 255}}), Blue)};
    s.crossProc2 = {levels(spline({{0, 0}, {53, 69}, {198, 180}, {255, 255}}), Red),
                    levels(spline({{0, 0}, {51, 67}, {200, 182}, {255, 255}}), Green),
                    levels(spline({{0, 0}, {75, 56}, {181, 206}, {255, 255}}), Blue)};
    s.warmerMap = {levels(spline({{0, 0}, {59, 98}, {200, 172}, {255, 255}}), Red), std::nullopt, std::nullopt};
    s.coolerMap = {levels(spline({{0, 0}, {146, 118}, {255, 255}}), Red), std::nullopt,
                   levels(spline({{0, 0}, {103, 147}, {255, 255}}), Blue)};
    s.instantMap = {std::nullopt, std::nullopt, levels(levelsFrom88, Blue)};
    s.levels1Map = all(power(206.0 / 255));
    s.gammaLight = all(spline({{0, 0}, {129, 149}, {255, 255}}));
    const Curve darkGreen = spline({{0, 0}, {87, 51}, {157, 196}, {255, 255}});
    s.darkerMap = {levels(power(1.2), Red), levels(darkGreen, Green), levels(power(1.2), Blue)};
    s.redCurves = {levels(spline({{0, 0}, {87, 62}, {153, 200}, {255, 255}}), Red), std::nullopt, std::nullopt};
    s.greenCurves = {std::nullopt, levels(darkGreen, Green), std::nullopt};
    const Curve lessRed = spline({{0, 0}, {77, 58}, {160, 216}, {255, 255}});
    const Curve lessGreen = spline({{0, 0}, {65, 61}, {186, 195}, {255, 255}});
    // This table and purpleColor share their red and green curves; purpleColor bends blue as well.
    s.greenCurvesLess = {levels(lessRed, Red), levels(lessGreen, Green), std::nullopt};
    s.purpleColor = {levels(lessRed, Red), levels(lessGreen, Green),
                     levels(spline({{0, 0}, {85, 58}, {167, 211}, {255, 255}}), Blue)};
    s.instantLevels = all(spline({{0, 0}, {84, 61}, {178, 205}, {255, 255}}));

    // These corrections must follow the assignments above, which would overwrite them. In
    // contrastHigh the point 147 to 157 ends as 156. darkerMap and greenCurves each need their own
    // correction at 87, since both sampled darkGreen into separate tables.
    oneBelow(s.contrastHigh.r, Red, {147});
    oneBelow(s.contrastHigh.g, Green, {147});
    oneBelow(s.contrastHigh.b, Blue, {147});
    oneBelow(s.crossProc.g, Green, {170});
    oneBelow(s.crossProc.b, Blue, {55, 205, 255});
    oneBelow(s.crossProc2.r, Red, {198, 255});
    oneBelow(s.crossProc2.g, Green, {51});
    oneBelow(s.warmerMap.r, Red, {200});
    oneBelow(s.greenCurves.g, Green, {87});
    oneBelow(s.darkerMap.g, Green, {87});
    return s;
}

const ToneCurveSet& tables()
{
    // Built on the first call, with initialisation that is thread-safe in C++, and kept until the
    // program ends, so references into it outlive every ordinary PaletteMapArray.
    static const ToneCurveSet set = build();
    return set;
}

} // namespace

PaletteMapArray::PaletteMapArray() : PaletteMapArray(tables()) {}

// Binds references and copies no table, so the set passed in must outlive the object. A new curve
// needs a field in the set, a member bound here and an entry in the key list below.
PaletteMapArray::PaletteMapArray(const ToneCurveSet& s)
    : contrastObj(s.contrast), contrast2(s.contrast2), contrastHigh(s.contrastHigh),
      contrastInstant(s.contrastInstant), crossProc(s.crossProc), crossProc2(s.crossProc2), warmerMap(s.warmerMap),
      coolerMap(s.coolerMap), instantMap(s.instantMap), levels1Map(s.levels1Map), gammaLight(s.gammaLight),
      darkerMap(s.darkerMap), redCurves(s.redCurves), greenCurves(s.greenCurves),
      greenCurvesLess(s.greenCurvesLess), purpleColor(s.purpleColor), instantLevels(s.instantLevels)
{
}

const ToneCurveTable* PaletteMapArray::getPaletteArray(std::string_view key) const
{
    // Taking the address of a reference member gives the address of the shared table, so a
    // returned pointer stays valid after this object is gone.
    const std::pair<std::string_view, const ToneCurveTable*> keys[] = {
        {"contrast", &contrastObj},       {"contrast2", &contrast2},       {"contrastHigh", &contrastHigh},
        {"contrastInstant", &contrastInstant}, {"crossProc", &crossProc}, {"crossProc2", &crossProc2},
        {"warmerMap", &warmerMap},        {"coolerMap", &coolerMap},       {"instantMap", &instantMap},
        {"levels1Map", &levels1Map},      {"gammaLight", &gammaLight},     {"darkerMap", &darkerMap},
        {"redCurves", &redCurves},        {"greenCurves", &greenCurves},   {"greenCurvesLess", &greenCurvesLess},
        {"purpleColor", &purpleColor},    {"instantLevels", &instantLevels},
    };
    for (const auto& [name, table] : keys)
        if (name == key)
            return table;
    return nullptr;
}

} // namespace ZdImage

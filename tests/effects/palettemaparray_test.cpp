/*
 * Checks the tone curves that PaletteMapArray gives out by key. Each curve is read as up to three
 * channels of 256 entries, with the level already shifted to its channel's place in a 0xRRGGBB
 * colour. The tests get a ToneCurveTable by key or by member, channels() pairs the wanted channels
 * with their shifts, and level() brings an entry back to 0 to 255. A channel can be empty, so it
 * must hold a value before level() reads it. Some tests pin single levels, others pin rules over
 * whole ranges, and the last pins the lookup itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/PaletteMapArray.h"

using ZdImage::PaletteMapArray;
using ZdImage::ToneCurveTable;

namespace {

// Bits that combine, so one row can cover channels sharing a curve: R | B is 5 and leaves green
// out.
enum Ch { R = 1, G = 2, B = 4, All = 7 };

// The red entry 0x7F0000 with shift 16 gives 127. The mask hides bits above the channel's own
// byte, so stray bits there need a check on the raw entry.
int level(const ToneCurveTable::Channel& c, int shift, int v) { return int((*c)[std::size_t(v)] >> shift) & 0xFF; }

// The pointers lead into t, so the table must outlive the returned list. Empty channels are listed
// too; callers decide whether that is a failure.
std::vector<std::pair<const ToneCurveTable::Channel*, int>> channels(const ToneCurveTable& t, int which)
{
    std::vector<std::pair<const ToneCurveTable::Channel*, int>> out;
    if (which & R) out.push_back({&t.r, 16});
    if (which & G) out.push_back({&t.g, 8});
    if (which & B) out.push_back({&t.b, 0});
    return out;
}

// The whole-range test below walks this list, so a key left out here escapes its checks.
const char* const kKeys[] = {"contrast",   "contrast2",  "contrastHigh", "contrastInstant", "crossProc",
                             "crossProc2", "warmerMap",  "coolerMap",    "instantMap",      "levels1Map",
                             "gammaLight", "darkerMap",  "redCurves",    "greenCurves",     "greenCurvesLess",
                             "purpleColor", "instantLevels"};

} // namespace

TEST(PaletteMapArray, CheckLevels)
{
    struct Case {
        const char* key;
        int channels;
        int levels[8]; // at 32, 64, 96, 128, 160, 192, 224, 255
    } cases[] = {
        {"contrast", All, {17, 41, 79, 127, 174, 211, 236, 255}},
        {"contrast2", All, {13, 32, 61, 98, 141, 187, 235, 255}},
        {"contrastHigh", All, {6, 23, 61, 120, 180, 221, 243, 255}},
        {"contrastInstant", G, {44, 79, 112, 143, 172, 200, 228, 255}},
        {"contrastInstant", B, {130, 163, 186, 204, 219, 232, 244, 255}},
        {"crossProc", R, {14, 37, 79, 139, 197, 234, 250, 255}},
        {"crossProc", G, {18, 45, 87, 142, 196, 231, 248, 255}},
        {"crossProc", B, {50, 89, 112, 127, 143, 166, 205, 254}},
        {"crossProc2", R, {43, 80, 105, 126, 146, 173, 211, 254}},
        {"crossProc2", G, {44, 80, 105, 126, 146, 173, 211, 255}},
        {"crossProc2", B, {18, 44, 83, 131, 179, 216, 239, 255}},
        {"warmerMap", R, {58, 103, 126, 136, 145, 164, 203, 255}},
        {"coolerMap", R, {21, 45, 70, 99, 133, 171, 213, 255}},
        {"coolerMap", B, {49, 97, 138, 172, 199, 221, 239, 255}},
        {"instantMap", B, {0, 0, 12, 61, 110, 159, 207, 255}},
        {"levels1Map", All, {47, 83, 115, 146, 174, 202, 229, 255}},
        {"gammaLight", All, {39, 77, 114, 148, 178, 205, 231, 255}},
        {"darkerMap", R | B, {21, 48, 78, 111, 145, 181, 218, 255}},
        {"darkerMap", G, {4, 22, 66, 136, 200, 237, 251, 255}},
        {"greenCurves", G, {4, 22, 66, 136, 200, 237, 251, 255}},
        {"redCurves", R, {8, 30, 78, 149, 211, 243, 254, 255}},
        {"greenCurvesLess", R, {13, 40, 91, 157, 216, 247, 255, 255}},
        {"purpleColor", R, {13, 40, 91, 157, 216, 247, 255, 255}},
        {"greenCurvesLess", G, {28, 59, 94, 131, 167, 200, 229, 255}},
        {"purpleColor", G, {28, 59, 94, 131, 167, 200, 229, 255}},
        {"purpleColor", B, {10, 32, 76, 139, 200, 237, 251, 255}},
        {"instantLevels", All, {15, 39, 77, 128, 180, 219, 241, 255}},
    };
    // Same order as the columns of levels: for "contrast", input 128 is the fourth and must give
    // 127.
    const int inputs[8] = {32, 64, 96, 128, 160, 192, 224, 255};
    PaletteMapArray p;
    for (const Case& c : cases) {
        const ToneCurveTable* t = p.getPaletteArray(c.key);
        ASSERT_NE(t, nullptr) << c.key;
        for (auto [channel, shift] : channels(*t, c.channels)) {
            // ASSERT rather than EXPECT, because level() dereferences the channel straight after.
            ASSERT_TRUE(channel->has_value()) << c.key << " shift " << shift;
            for (int i = 0; i < 8; ++i)
                EXPECT_EQ(level(*channel, shift, inputs[i]), c.levels[i])
                    << c.key << " shift " << shift << " at " << inputs[i];
        }
    }
}

// Where a control point's level is held one below, and the neighbours that are not.
TEST(PaletteMapArray, EntriesOneBelowTheRule)
{
    // Rows must name a held key and channels that are present, as the loop dereferences both
    // directly.
    struct Case {
        const char* key;
        int channels;
        int input, level;
    } cases[] = {
        {"contrastHigh", All, 147, 156}, {"crossProc", G, 170, 209},  {"crossProc", B, 55, 79},
        {"crossProc", B, 205, 179},      {"crossProc", B, 255, 254},  {"crossProc2", R, 198, 179},
        {"crossProc2", R, 255, 254},     {"crossProc2", G, 51, 66},   {"warmerMap", R, 200, 171},
        {"greenCurves", G, 87, 50},      {"darkerMap", G, 87, 50},    {"contrast", All, 73, 51},
        {"contrast", All, 176, 195},     {"contrastHigh", All, 84, 44}, {"crossProc", R, 88, 67},
    };
    PaletteMapArray p;
    for (const Case& c : cases)
        for (auto [channel, shift] : channels(*p.getPaletteArray(c.key), c.channels))
            EXPECT_EQ(level(*channel, shift, c.input), c.level) << c.key << " shift " << shift << " at " << c.input;
}

TEST(PaletteMapArray, EveryListStartsAtZeroRisesAndStaysInItsByte)
{
    PaletteMapArray p;
    for (const char* key : kKeys) {
        for (auto [channel, shift] : channels(*p.getPaletteArray(key), All)) {
            // Only curves that exist are checked here; which channels must exist is pinned in the
            // lookup test.
            if (!channel->has_value())
                continue;
            EXPECT_EQ((**channel)[0], 0u) << key;
            for (int v = 0; v < 256; ++v) {
                // For green the mask is 0xFFFF00FF, so a level of 256, which would spill into
                // red's lowest bit, fails here although level() would read it as 0.
                EXPECT_EQ((**channel)[std::size_t(v)] & ~(0xFFu << shift), 0u) << key << " at " << v;
                // Entry 0 has no predecessor to compare with.
                if (v) {
                    // Equal neighbours are allowed, since curves have flat runs, such as the zeros
                    // at the start of instantMap's blue.
                    EXPECT_GE(level(*channel, shift, v), level(*channel, shift, v - 1)) << key << " at " << v;
                }
            }
            // The shift tells the channel: blue of crossProc and red of crossProc2 end at 254, in
            // line with the level rows above.
            const bool short255 = (std::string(key) == "crossProc" && shift == 0)
                                  || (std::string(key) == "crossProc2" && shift == 16);
            EXPECT_EQ(level(*channel, shift, 255), short255 ? 254 : 255) << key << " shift " << shift;
        }
    }
}

TEST(PaletteMapArray, OvershootIsLimitedTo255)
{
    PaletteMapArray p;
    for (int v = 200; v < 256; ++v) {
        // Comparing two truths pins both sides of the edge: 226 must still be below 255, and 227
        // up to 255 must all give exactly 255.
        EXPECT_EQ(level(p.redCurves.r, 16, v) == 255, v >= 227) << v;
        EXPECT_EQ(level(p.greenCurvesLess.r, 16, v) == 255, v >= 214) << v;
        EXPECT_EQ(level(p.purpleColor.r, 16, v) == 255, v >= 214) << v;
    }
}

TEST(PaletteMapArray, InstantMapBlacksOutBlueUpTo88)
{
    PaletteMapArray p;
    for (int v = 0; v <= 88; ++v)
        EXPECT_EQ(level(p.instantMap.b, 0, v), 0) << v;
    // Red and green must be empty, not filled with a curve that changes nothing.
    EXPECT_FALSE(p.instantMap.r.has_value());
    EXPECT_FALSE(p.instantMap.g.has_value());
}

TEST(PaletteMapArray, LookupIsExactAndGivesTheHeldTable)
{
    PaletteMapArray p;
    // Addresses are compared, so a copy with equal levels would fail. The key differs from the
    // member's name, which is why "contrastObj" is among the rejected keys below.
    EXPECT_EQ(p.getPaletteArray("contrast"), &p.contrastObj);
    EXPECT_EQ(p.getPaletteArray("instantLevels"), &p.instantLevels);
    for (const char* bad : {"Contrast", "", "contrastObj", "contrast "})
        EXPECT_EQ(p.getPaletteArray(bad), nullptr) << bad;
    PaletteMapArray other;
    // Two objects must give the same address for this key, so its table is shared between them and
    // not held once per object.
    EXPECT_EQ(other.getPaletteArray("crossProc"), p.getPaletteArray("crossProc"));

    struct Case {
        const char* key;
        // Whether each channel holds a curve; false demands an empty channel, so an extra curve
        // fails as much as a missing one.
        bool r, g, b;
    } present[] = {
        {"contrastInstant", false, true, true}, {"warmerMap", true, false, false}, {"coolerMap", true, false, true},
        {"redCurves", true, false, false},      {"greenCurves", false, true, false},
        {"greenCurvesLess", true, true, false}, {"purpleColor", true, true, true},
    };
    for (const Case& c : present) {
        const ToneCurveTable* t = p.getPaletteArray(c.key);
        EXPECT_EQ(t->r.has_value(), c.r) << c.key;
        EXPECT_EQ(t->g.has_value(), c.g) << c.key;
        EXPECT_EQ(t->b.has_value(), c.b) << c.key;
    }
}

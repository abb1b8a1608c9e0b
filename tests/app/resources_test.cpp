/*
 * Checks the registry that maps fixed keys to embedded pictures, the drawing of those pictures,
 * and the rules that choose a variant by screen width. ResourceClass::get() yields an
 * EmbeddedPicture or null; its instantiate() gives a separate bitmap per call, while image()
 * returns a shared one. Drawings are judged by counting pixels, so the tests need no reference
 * images. Icons and MultiBitmapSourceZd switch to the larger variant at different widths, and both
 * limits are pinned here.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include <QSet>

#include "app/MultiBitmapSourceZd.h"
#include "app/ResourceClass.h"

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;

// How many pixels of `b` are drawn (alpha above half), and how many of them in `colour`
// (within the rounding of partly covered edge pixels).
struct Coverage {
    int drawn = 0;
    int inColour = 0;
};
Coverage coverage(const gfx::Bitmap& b, QRgb colour)
{
    Coverage c;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            const std::uint32_t p = b.pixel(x, y);
            // Faint edge pixels are left out: alpha 127 is skipped and 128 counts.
            if (gfx::alphaOf(p) < 128)
                continue;
            ++c.drawn;
            // The comparison adds 1 or 0. Each channel may differ by 2, so 253 still passes for
            // 255 and 252 does not. Alpha plays no part in the colour match.
            c.inColour += std::abs(gfx::redOf(p) - qRed(colour)) <= 2 && std::abs(gfx::greenOf(p) - qGreen(colour)) <= 2 &&
                          std::abs(gfx::blueOf(p) - qBlue(colour)) <= 2;
        }
    return c;
}

} // namespace

TEST(ResourceClass, holdsExactlyTheKeysOfTheIconsThumbnailsAndTextures)
{
    const QStringList& keys = ResourceClass::keys();
    EXPECT_EQ(keys.size(), 110);
    EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()).size(), 110) << "a key is listed twice";
    int textures = 0;
    // An entry without a texture holds an empty string, so looking at its first character is
    // enough to count the ones that have one.
    for (const auto& frame : ResourceClass::frameKeys)
        textures += *frame.texture != 0;
    EXPECT_EQ(textures, 20);
    // The spelling "multply" is part of the key. Correcting it would break the lookup, as the next
    // test shows with "multiply".
    for (const char* key : {"rotateIcon", "vignetteIconSelectedRet", "smartSharpenIconRet", "optima100y_multply",
                            "org_optima100y_multply", "org_classic_frames4_img_Ortada", "frame8"})
        EXPECT_NE(ResourceClass::get(key), nullptr) << key;
}

TEST(ResourceClass, aKeyOutsideTheRegistryYieldsNothing)
{
    // Mostly near misses: a lower-case letter, a corrected spelling, or the suffixes in the wrong
    // order, since "Selected" comes before "Ret". The lookup must match the key exactly.
    for (const char* key : {"", "straightenIcon", "rotateiconRet", "optima100y_multiply", "org_basicBorder",
                            "org_classic_frames1", "rotateIconRetSelected"})
        EXPECT_EQ(ResourceClass::get(key), nullptr) << key;
}

TEST(ResourceClass, everyKeyDrawsAPictureOfItsSize)
{
    for (const QString& key : ResourceClass::keys()) {
        const EmbeddedPicture* picture = ResourceClass::get(key);
        ASSERT_NE(picture, nullptr) << key.toStdString();
        // The suffix decides the size: "hueIcon" and "hueIconSelected" are one kIconSide square,
        // "hueIconRet" and "hueIconSelectedRet" twice that. Other keys are held to the size their
        // own entry states.
        QSize expected(ResourceClass::kIconSide, ResourceClass::kIconSide);
        if (key.endsWith("Ret"))
            expected *= 2;
        else if (!key.endsWith("Icon") && !key.endsWith("Selected"))
            expected = picture->size(); // frame pictures: the size their entry gives
        const gfx::Bitmap b = picture->instantiate();
        ASSERT_FALSE(b.isNull()) << key.toStdString();
        EXPECT_EQ(QSize(b.width(), b.height()), expected) << key.toStdString();
        // Just the drawn count is used here, so the colour passed in does not matter.
        EXPECT_GT(coverage(b, 0).drawn, 0) << key.toStdString() << " is blank";
    }
}

TEST(ResourceClass, eachInstantiationIsABitmapOfItsOwn)
{
    const EmbeddedPicture* icon = ResourceClass::get("cropIcon");
    ASSERT_NE(icon, nullptr);
    gfx::Bitmap a = icon->instantiate();
    const gfx::Bitmap b = icon->instantiate();
    ASSERT_TRUE(a == b);
    // Wiping one copy must change neither the other copy nor what a later call returns; shared
    // pixels would fail one of the two checks below.
    a.fill(0);
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(icon->instantiate() == b);
}

TEST(ResourceClass, anIconIsOneSharedImageSource)
{
    const EmbeddedPicture* icon = ResourceClass::get("blurIconRet");
    ASSERT_NE(icon, nullptr);
    // Qt gives two images the same cacheKey when they share their data, so equal keys mean the
    // second call did not draw the icon again.
    EXPECT_EQ(icon->image().cacheKey(), icon->image().cacheKey());
}

TEST(ResourceClass, normalIconsAreWhiteLinesAndSelectedOnesTheAccent)
{
    for (const char* base : ResourceClass::editToolIconBases) {
        for (const QString& suffix : {QString(), QStringLiteral("Ret")}) {
            const QString key = base + suffix;
            const Coverage normal = coverage(ResourceClass::get(key)->instantiate(), kWhite);
            const QString selectedKey = QString(base) + "Selected" + suffix;
            const Coverage selected = coverage(ResourceClass::get(selectedKey)->instantiate(), EmbeddedPicture::kAccent);
            // A line icon: something drawn, nowhere near filling its square.
            const int side = ResourceClass::kIconSide * (suffix.isEmpty() ? 1 : 2);
            // Between a twentieth and two thirds of the square must be drawn, which catches both a
            // nearly blank icon and a filled block.
            EXPECT_GT(normal.drawn, side * side / 20) << key.toStdString();
            EXPECT_LT(normal.drawn, side * side * 2 / 3) << key.toStdString();
            EXPECT_EQ(normal.inColour, normal.drawn) << key.toStdString() << " has a colour other than white";
            // The selected look is the same drawing in the accent.
            EXPECT_EQ(selected.drawn, normal.drawn) << selectedKey.toStdString();
            EXPECT_EQ(selected.inColour, selected.drawn) << selectedKey.toStdString();
        }
    }
}

TEST(ResourceClass, rotateAndStraightenShareOneIconSoTheBasesAreDistinctDrawings)
{
    QSet<QByteArray> drawings;
    for (const char* base : ResourceClass::editToolIconBases) {
        const gfx::Bitmap b = ResourceClass::get(base)->instantiate();
        // The byte array copies the pixels, so it stays valid after the bitmap goes out of scope.
        // Two bases with identical drawings would collapse into one set element and lower the
        // count.
        drawings.insert(QByteArray(reinterpret_cast<const char*>(b.data()), int(b.byteSize())));
    }
    EXPECT_EQ(drawings.size(), 16);
}

TEST(ResourceClass, iconVariantsSwitchAbove1800)
{
    // 1800 itself still takes the plain key and 1801 the "Ret" one. Selection adds its own suffix
    // independently of the width.
    struct Case {
        double width;
        bool selected;
        const char* key;
    } cases[] = {
        {1024, false, "hueIcon"},        {1024, true, "hueIconSelected"},
        {1600, false, "hueIcon"},        {1800, true, "hueIconSelected"},
        {1801, false, "hueIconRet"},     {1801, true, "hueIconSelectedRet"},
        {2048, false, "hueIconRet"},     {2048, true, "hueIconSelectedRet"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResourceClass::iconKey("hueIcon", c.selected, c.width), c.key) << c.width;
}

TEST(MultiBitmapSourceZd, highDensityAbove1500WhateverTheHeight)
{
    const MultiBitmapSourceZd holder{
        .source1024 = EmbeddedPicture(":/edittools/cropIcon.svg", QSize(48, 48)),
        .source2048 = EmbeddedPicture(":/edittools/cropIcon.svg", QSize(96, 96)),
        .source1280 = EmbeddedPicture(":/edittools/cropIcon.svg", QSize(60, 60)),
    };
    // Width 1280 gets source1024 here, not source1280. The limit is exclusive and compared with
    // fractions: 1500 stays low and 1500.5 goes high. Height has no influence, as 1500 x 2000 and
    // 1600 x 100 show.
    struct Case {
        double width, height;
        bool highDensity;
    } cases[] = {
        {1024, 768, false}, {1280, 800, false}, {1500, 2000, false}, {1500.5, 0, true},
        {1536, 2048, true}, {1600, 100, true},  {2048, 1536, true},  {0, 0, false},
    };
    for (const Case& c : cases) {
        const EmbeddedPicture& chosen = holder.getSource(c.width, c.height);
        // Compares addresses, so getSource() has to return a reference to the holder's own member
        // rather than a copy.
        EXPECT_EQ(&chosen, c.highDensity ? &holder.source2048 : &holder.source1024) << c.width << " x " << c.height;
    }
}

TEST(MultiBitmapSourceZd, holdersAndIconsDisagreeBetween1500And1800)
{
    // Nothing is drawn in this test, so the paths are mere labels for two distinct members.
    const MultiBitmapSourceZd holder{
        .source1024 = EmbeddedPicture(":/a.svg", QSize(1, 1)),
        .source2048 = EmbeddedPicture(":/b.svg", QSize(2, 2)),
        .source1280 = {},
    };
    // Both widths lie above the holders' limit of 1500 and below the icons' limit of 1800. Merging
    // the two limits into one would change one side's answer.
    for (double width : {1536.0, 1600.0}) {
        EXPECT_EQ(&holder.getSource(width, 0), &holder.source2048) << width;
        EXPECT_EQ(ResourceClass::iconKey("cropIcon", false, width), "cropIcon") << width;
    }
}

TEST(MultiBitmapSourceZd, aResolutionNotGivenAnswersNoPicture)
{
    const MultiBitmapSourceZd holder{
        .source1024 = EmbeddedPicture(":/edittools/cropIcon.svg", QSize(48, 48)),
        .source2048 = {},
        .source1280 = {},
    };
    // The empty source is returned as it is, with no fallback to source1024 although that one is
    // set. Callers have to expect a null picture.
    EXPECT_TRUE(holder.getSource(2048, 1536).isNull());
    EXPECT_TRUE(holder.getSource(2048, 1536).image().isNull());
    EXPECT_TRUE(holder.getSource(2048, 1536).instantiate().isNull());
}

TEST(EmbeddedPicture, aMissingOrBrokenSourceGivesNothingInsteadOfCrashing)
{
    // The first two name resources that cannot be loaded. The last two use the crop icon's path
    // with a zero or negative width, so there the size alone must lead to a null result.
    for (const EmbeddedPicture& picture :
         {EmbeddedPicture(":/edittools/noSuchIcon.svg", QSize(48, 48)), EmbeddedPicture(":/no/such.png", QSize(8, 8)),
          EmbeddedPicture(":/edittools/cropIcon.svg", QSize(0, 48)),
          EmbeddedPicture(":/edittools/cropIcon.svg", QSize(-4, 48))}) {
        EXPECT_TRUE(picture.image().isNull()) << picture.resource().toStdString();
        EXPECT_TRUE(picture.instantiate().isNull()) << picture.resource().toStdString();
    }
}

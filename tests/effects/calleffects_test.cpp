/*
 * Runs the effect catalogue over small generated pictures and checks its rows, the picture each
 * row yields and the moment completion is announced. The fixture builds a new CallEffects on a
 * hand-driven scheduler, so a timed step waits until the test advances the clock. doCall leaves
 * its picture in effectedBitmapData and returns the caption at once, while the complate signal
 * follows 3 ms later on that scheduler. Tests that compare two runs take the first picture out
 * with takeEffectedBitmapData before they call doCall again. Row positions count as part of the
 * contract, because several checks address the catalogue by index.
 */
#include <gtest/gtest.h>

#include <QSet>

#include "effects/CallEffects.h"
#include "imaging/ImageUtils.h"
#include "platform/ManualScheduler.h"
#include "tests/support/DebugMessages.h"
#include "tests/support/Pixels.h"

using namespace ZdImage;

namespace {

// A small photo-like source: gradients in every channel, so every recipe has something to do.
gfx::Bitmap photo(int w, int h)
{
    gfx::Bitmap b(w, h, false);
    // Red rises from 0 to 255 across the width and green down the height; max(1, ...) prevents a
    // division by zero when a side is one pixel. In photo(61, 43), the pixel at x = 30, y = 21
    // gets red 30 * 255 / 60 = 127, green 21 * 255 / 42 = 127 and blue 630 % 256 = 118.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b.setPixel(x, y, gfx::argb(255, x * 255 / std::max(1, w - 1), y * 255 / std::max(1, h - 1), (x * y) % 256));
    return b;
}

struct CallEffectsTest : ::testing::Test {
    // Must stay declared before effects: members are built in this order and destroyed in reverse,
    // so the scheduler exists when effects is built from it and is still there when effects goes.
    platform::ManualScheduler scheduler;
    CallEffects effects{scheduler};
    int complates = 0;
    // The connection has no context object, so it lasts until its sender is destroyed. The sender
    // is a member of the fixture that the lambda points to, so the two end together.
    void SetUp() override { QObject::connect(&effects, &CallEffects::complate, [this] { ++complates; }); }
};

} // namespace

TEST_F(CallEffectsTest, CatalogueRowsInOrder)
{
    // An ASSERT, because the rows below are indexed up to 64 and a shorter catalogue would be read
    // past its end.
    ASSERT_EQ(effects.effectArr.size(), 65);
    struct Row {
        int index;
        const char* id;
        const char* name;
        double amount;
        bool live;
    } rows[] = {
        {0, "instant1", "Instant 1", 100, true},       {3, "instant5", "Instant 4", 100, true},
        {8, "lomoArt1", "LomoArt", 90, true},          {16, "crossProcess2", "Cross Process", 85, false},
        {22, "vintage11", "Vintage 3", 75, true},      {36, "highContrastBW", "B&W Dramatıc", 100, true},
        {37, "sepia", "Sepia", 80, true},              {40, "grungy1", "Grunge 1", 70, true},
        {47, "titShift1", "TiltShift", 100, true},     {50, "sketchFilter", "Sketch", 50, true},
        {51, "popArt4", "Pop Art 1", 100, true},       {64, "duotone23", "Duotone 7", 100, true},
    };
    for (const Row& r : rows) {
        const auto& row = effects.effectArr[r.index];
        EXPECT_EQ(row->id, QString::fromUtf8(r.id)) << r.index;
        EXPECT_EQ(row->name, QString::fromUtf8(r.name)) << r.index;
        EXPECT_EQ(row->defAmount, r.amount) << r.id;
        EXPECT_EQ(row->liveDragging, r.live) << r.id;
        // A newly built catalogue carries no opacity and no thumbnail; bmp stays null until
        // someone stores a picture in the row.
        EXPECT_FALSE(row->opacity.has_value());
        EXPECT_EQ(row->bmp, nullptr);
    }
    // Counting from zero, "B&W Dramat" fills positions 0 to 9, so the special letter is at 10.
    // This is also why the captions are decoded as UTF-8.
    EXPECT_EQ(effects.effectArr[36]->name.at(10), QChar(0x0131)) << "the dotless i";
    int live = 0;
    QSet<QString> ids;
    for (const auto& row : effects.effectArr) {
        live += row->liveDragging;
        ids.insert(row->id);
    }
    EXPECT_EQ(live, 64) << "only Cross Process drags without preview";
    // The set drops duplicates, so 65 entries from 65 rows means that no id occurs twice, which a
    // lookup by id relies on.
    EXPECT_EQ(ids.size(), 65);
}

TEST_F(CallEffectsTest, EveryRowInDisplayOrderWithItsCaptionAndAmount)
{
    struct Row {
        const char* id;
        const char* name;
        double amount;
    } rows[] = {
        {"instant1", "Instant 1", 100}, {"instant2", "Instant 2", 100}, {"instant3", "Instant 3", 100},
        {"instant5", "Instant 4", 100}, {"instant6", "Instant 5", 100}, {"instant10", "Instant 6", 100},
        {"instant11", "Instant 7", 100}, {"instant13", "Instant 8", 100}, {"lomoArt1", "LomoArt", 90},
        {"viewFinder1", "Viewfinder", 100}, {"viewFinder2", "Viewfinder 2", 100},
        {"viewFinder3", "Viewfinder 3", 100}, {"viewFinder4", "Viewfinder 4", 100},
        {"viewFinder6", "Viewfinder 5", 100}, {"viewFinder8", "Viewfinder 6", 100},
        {"viewFinder9", "Viewfinder 7", 100}, {"crossProcess2", "Cross Process", 85},
        {"bwCooler", "B&W Cooler", 100}, {"bwWarmer", "B&W Warmer", 100}, {"bw", "B&W", 100},
        {"vintage", "Vintage 1", 75}, {"vintage2", "Vintage 2", 75}, {"vintage11", "Vintage 3", 75},
        {"vintage1", "Vintage 4", 75}, {"vintage7", "Vintage 5", 75}, {"vintage12", "Vintage 6", 75},
        {"vintage13", "Vintage 7", 75}, {"vintage14", "Vintage 8", 75}, {"vintage9", "Old Photo 1", 75},
        {"vintage3", "Old Photo 2", 75}, {"vintage4", "Old Photo 3", 75}, {"vintage5", "Old Photo 4", 75},
        {"vintage6", "Old Photo 5", 75}, {"vintage8", "Old Photo 6", 75}, {"vintage10", "Old Photo 7", 75},
        {"glowingBW", "Glowing B&W", 100}, {"highContrastBW", "B&W Dramatıc", 100}, {"sepia", "Sepia", 80},
        {"pinhole2", "Pinhole", 100}, {"grittyHDR", "Gritty HDR", 100}, {"grungy1", "Grunge 1", 70},
        {"grungy2", "Grunge 2", 70}, {"warmingFilter", "Warming", 70}, {"coolingFilter1", "Cooling", 70},
        {"violetFilter", "Violet", 70}, {"orton", "Orton", 100}, {"vibrance", "Vibrance", 75},
        {"titShift1", "TiltShift", 100}, {"holga1", "HolgaArt", 100}, {"cyanotype1", "Cyanotype", 100},
        {"sketchFilter", "Sketch", 50}, {"popArt4", "Pop Art 1", 100}, {"popArt1", "Pop Art 2", 100},
        {"popArt2", "Pop Art 3", 100}, {"popArt5", "Pop Art 4", 100}, {"popArt6", "Pop Art 5", 100},
        {"popArt7", "Pop Art 6", 100}, {"popArt8", "Pop Art 7", 100}, {"duotone12", "Duotone 1", 100},
        {"duotone14", "Duotone 2", 100}, {"duotone15", "Duotone 3", 100}, {"duotone20", "Duotone 4", 100},
        {"duotone21", "Duotone 5", 100}, {"duotone22", "Duotone 6", 100}, {"duotone23", "Duotone 7", 100},
    };
    // Checked before the loop for two reasons: the table's index is used on the catalogue, and a
    // row added to only one of them must show up.
    ASSERT_EQ(std::size(rows), std::size_t(effects.effectArr.size()));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const auto& row = effects.effectArr[qsizetype(i)];
        EXPECT_EQ(row->id, QString::fromUtf8(rows[i].id)) << "row " << i + 1;
        EXPECT_EQ(row->name, QString::fromUtf8(rows[i].name)) << "row " << i + 1;
        EXPECT_EQ(row->defAmount, rows[i].amount) << rows[i].id;
        EXPECT_EQ(row->liveDragging, row->id != "crossProcess2") << rows[i].id;
        // Compares the row handles, not their contents: the lookup has to return the catalogue's
        // own row, so that a change made through it is seen in the list. Two rows sharing an id
        // would fail here too, as one lookup can't return both.
        EXPECT_EQ(effects.getEffectsObj(row->id), row) << rows[i].id;
    }
}

TEST_F(CallEffectsTest, ViewfinderRowsCarryTheirBlendModes)
{
    using gfx::BlendMode;
    const std::pair<const char*, BlendMode> modes[] = {
        {"viewFinder1", BlendMode::Multiply}, {"viewFinder2", BlendMode::Multiply}, {"viewFinder3", BlendMode::HardLight},
        {"viewFinder4", BlendMode::Darken},   {"viewFinder6", BlendMode::Multiply}, {"viewFinder8", BlendMode::Darken},
        {"viewFinder9", BlendMode::HardLight}};
    for (const auto& [id, mode] : modes) {
        const auto row = effects.getEffectsObj(id);
        // Stops here when the id is unknown, since the next check reads through the pointer.
        ASSERT_TRUE(row) << id;
        EXPECT_EQ(row->blendMode, mode) << id;
    }
    // The loop above found a mode on each of the seven listed rows, so a total of exactly 7 proves
    // that no other row has one.
    int withMode = 0;
    for (const auto& row : effects.effectArr)
        withMode += row->blendMode.has_value();
    EXPECT_EQ(withMode, 7);
    EXPECT_EQ(effects.getEffectsObj("nope"), nullptr);
    // "Sepia" is the caption of the row whose id is "sepia", so this rules out both a lookup by
    // caption and one that ignores case.
    EXPECT_EQ(effects.getEffectsObj("Sepia"), nullptr) << "ids match exactly";
}

TEST_F(CallEffectsTest, EveryRowGivesThePictureOfTheSourceSizeInBothModes)
{
    const gfx::Bitmap full = photo(61, 43);
    const gfx::Bitmap thumb = ImageUtils::generateThumb(full, 70, 70);
    // Clones, so that a recipe writing into its source makes the two differ instead of changing
    // both.
    const gfx::Bitmap fullBefore = full.clone(), thumbBefore = thumb.clone();
    for (const auto& row : effects.effectArr) {
        // Both modes for 65 rows make 130 calls on one object, with the clock never advanced. The
        // pictures must therefore be ready without waiting for any complate.
        for (bool thumbMode : {false, true}) {
            const gfx::Bitmap& source = thumbMode ? thumb : full;
            const QString caption = effects.doCall(row->id, thumbMode, &source, 70, 70);
            EXPECT_EQ(caption, row->name);
            const gfx::Bitmap out = effects.takeEffectedBitmapData();
            EXPECT_EQ(out.width(), source.width()) << row->id.toStdString() << " thumb " << thumbMode;
            EXPECT_EQ(out.height(), source.height()) << row->id.toStdString() << " thumb " << thumbMode;
            EXPECT_FALSE(out.transparent()) << row->id.toStdString();
        }
    }
    EXPECT_EQ(full, fullBefore) << "no recipe changes its source";
    EXPECT_EQ(thumb, thumbBefore);
}

TEST_F(CallEffectsTest, EveryRowRunsOnOnePixel)
{
    // The smallest possible source: a recipe that halves a side gets 1 / 2 = 0 in integer
    // arithmetic, and one that divides by width - 1 would divide by zero.
    const gfx::Bitmap dot = testpix::solid(1, 1, 0x806040);
    for (const auto& row : effects.effectArr) {
        effects.doCall(row->id, false, &dot, 70, 70);
        const gfx::Bitmap out = effects.takeEffectedBitmapData();
        EXPECT_EQ(out.width(), 1) << row->id.toStdString();
        EXPECT_EQ(out.height(), 1) << row->id.toStdString();
    }
}

TEST_F(CallEffectsTest, ComplateComesThreeMillisecondsAfterTheCaption)
{
    const gfx::Bitmap src = photo(20, 10);
    EXPECT_EQ(effects.doCall("sepia", false, &src, 70, 70), "Sepia");
    // The picture is ready as soon as doCall returns; only the signal is deferred. A caller can
    // thus store the caption before its complate handler runs.
    EXPECT_FALSE(effects.effectedBitmapData.isNull());
    EXPECT_EQ(complates, 0) << "never before doCall returns";
    // Stops 1 ms short of the deadline, so that the next step of 1 ms pins the delay at exactly 3
    // ms.
    scheduler.advance(2);
    EXPECT_EQ(complates, 0);
    scheduler.advance(1);
    EXPECT_EQ(complates, 1);
    // A long further wait shows that the timer fires once and doesn't repeat.
    scheduler.advance(100);
    EXPECT_EQ(complates, 1);
}

TEST_F(CallEffectsTest, ThumbnailRunWithoutPhotoUsesTheSample)
{
    // A null source is accepted in thumbnail mode, where the embedded sample takes its place.
    EXPECT_EQ(effects.doCall("bw", true, nullptr, 70, 70), "B&W");
    scheduler.advance(3);
    EXPECT_EQ(complates, 1);
    EXPECT_EQ(effects.effectedBitmapData.width(), 70);
    EXPECT_EQ(effects.effectedBitmapData.height(), 70);
    const gfx::Bitmap sample = CallEffects::zandrelThumbnail();
    // More than twice the 70 pixel box, so the 70 x 70 result above must have been scaled down and
    // isn't the sample at its own size.
    EXPECT_GT(sample.width(), 140) << "the sample photo is embedded";
}

TEST_F(CallEffectsTest, UnknownIdStillDeliversACopy)
{
    const gfx::Bitmap src = photo(9, 7);
    // Created before doCall, so that it is already listening when the message is written.
    testsupport::DebugMessages log;
    EXPECT_EQ(effects.doCall("noSuchEffect", false, &src, 70, 70), QString());
    // An unknown id yields the source's pixels unchanged, so the caller still has a picture to
    // show.
    EXPECT_EQ(effects.effectedBitmapData, src);
    EXPECT_TRUE(log.contains("noSuchEffect")) << "the fault is said in a debug message";
    // Completion is announced for an unknown id as well; a caller waiting for complate would
    // otherwise wait forever.
    scheduler.advance(3);
    EXPECT_EQ(complates, 1);
}

TEST_F(CallEffectsTest, AThumbnailRunWithoutABoxStillGivesTheSourceSize)
{
    // A caller that passes no thumbnail size must not get a picture of 0 pixels from the mosaics.
    const gfx::Bitmap src = photo(61, 43);
    // Three pop art rows, plus sepia as a row of another kind. The source is given, so the
    // embedded sample plays no part.
    for (const char* id : {"popArt1", "popArt2", "popArt7", "sepia"}) {
        effects.doCall(id, true, &src, 0, 0);
        EXPECT_EQ(effects.effectedBitmapData.width(), 61) << id;
        EXPECT_EQ(effects.effectedBitmapData.height(), 43) << id;
    }
}

TEST_F(CallEffectsTest, PopArtMosaicWorksAtTheThumbnailBoxOnlyInThumbnailMode)
{
    // A 140 x 140 source: in thumbnail mode with a 70 x 70 box the tiles are 35 x 35 and the
    // mosaic is stretched to the source; otherwise the tiles are half the source.
    const gfx::Bitmap src = testpix::solid(140, 140, 0xE0E0E0);
    // Without thumbnail mode the tiles are 140 / 2 = 70 pixels, despite the 70 x 70 box. Pixel
    // 69,69 is then the last of the top-left tile and 70,70 the first of the bottom-right one,
    // which places the seam exactly.
    effects.doCall("popArt1", false, &src, 70, 70);
    const gfx::Bitmap preview = effects.takeEffectedBitmapData();
    EXPECT_EQ(testpix::rgb(preview, 69, 69), 0x00CE00u);
    EXPECT_EQ(testpix::rgb(preview, 70, 70), 0xFF598Eu);
    // The 70 x 70 mosaic is doubled to 140 x 140, so pixel 60,60 comes from about 30,30, inside
    // the first 35 pixel tile. Left unstretched, 60,60 would lie in the bottom-right tile. The
    // point also keeps away from the seam at 70, where scaling may mix colours.
    effects.doCall("popArt1", true, &src, 70, 70);
    const gfx::Bitmap thumb = effects.takeEffectedBitmapData();
    EXPECT_EQ(thumb.width(), 140);
    EXPECT_EQ(testpix::rgb(thumb, 60, 60), 0x00CE00u);
}

TEST_F(CallEffectsTest, LomoArtIgnoresThumbnailMode)
{
    const gfx::Bitmap src = photo(40, 30);
    effects.doCall("lomoArt1", false, &src, 70, 70);
    const gfx::Bitmap a = effects.takeEffectedBitmapData();
    effects.doCall("lomoArt1", true, &src, 70, 70);
    EXPECT_EQ(effects.effectedBitmapData, a);
}

TEST_F(CallEffectsTest, ThumbnailModePicksTheSmallTextures)
{
    // Source and box are the same in both calls, so a difference between the pictures can come
    // only from the mode.
    const gfx::Bitmap src = photo(140, 140);
    for (const char* id : {"vintage3", "viewFinder9", "cyanotype1", "grungy1", "pinhole2"}) {
        effects.doCall(id, false, &src, 70, 70);
        const gfx::Bitmap full = effects.takeEffectedBitmapData();
        effects.doCall(id, true, &src, 70, 70);
        EXPECT_FALSE(effects.effectedBitmapData == full) << id;
    }
}

TEST_F(CallEffectsTest, TwoObjectsHaveSeparateRows)
{
    CallEffects other(scheduler);
    // Writes through one object's row; if the catalogue were shared between objects, the picture
    // would appear in the other one as well.
    effects.effectArr[0]->bmp = std::make_shared<const gfx::Bitmap>(testpix::solid(2, 2, 0));
    EXPECT_EQ(other.effectArr[0]->bmp, nullptr);
    EXPECT_NE(other.effectArr[0], effects.effectArr[0]);
}

TEST_F(CallEffectsTest, ADroppedObjectAnnouncesNothing)
{
    // Separate from the fixture's effects, so it can be destroyed while its 3 ms timer is still
    // pending on a scheduler that lives on.
    auto shortLived = std::make_unique<CallEffects>(scheduler);
    const gfx::Bitmap src = photo(4, 4);
    shortLived->doCall("bw", true, &src, 70, 70);
    shortLived.reset();
    scheduler.advance(10); // the timer finds no object and does nothing
    // Getting here is the result. The complates counter listens to the fixture's effects only and
    // would stay 0 in any case.
    SUCCEED();
}

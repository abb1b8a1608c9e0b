#include <gtest/gtest.h>

#include <QSet>

#include "effects/CallEffects.h"
#include "imaging/ImageUtils.h"
#include "platform/ManualScheduler.h"
#include "tests/support/Pixels.h"

using namespace ZdImage;

namespace {

// A small photo-like source: gradients in every channel, so every recipe has something to do.
gfx::Bitmap photo(int w, int h)
{
    gfx::Bitmap b(w, h, false);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b.setPixel(x, y, gfx::argb(255, x * 255 / std::max(1, w - 1), y * 255 / std::max(1, h - 1), (x * y) % 256));
    return b;
}

struct CallEffectsTest : ::testing::Test {
    platform::ManualScheduler scheduler;
    CallEffects effects{scheduler};
    int complates = 0;
    void SetUp() override { QObject::connect(&effects, &CallEffects::complate, [this] { ++complates; }); }
};

} // namespace

TEST_F(CallEffectsTest, CatalogueRowsInOrder)
{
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
        EXPECT_FALSE(row->opacity.has_value());
        EXPECT_EQ(row->bmp, nullptr);
    }
    EXPECT_EQ(effects.effectArr[36]->name.at(10), QChar(0x0131)) << "the dotless i";
    int live = 0;
    QSet<QString> ids;
    for (const auto& row : effects.effectArr) {
        live += row->liveDragging;
        ids.insert(row->id);
    }
    EXPECT_EQ(live, 64) << "only Cross Process drags without preview";
    EXPECT_EQ(ids.size(), 65);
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
        ASSERT_TRUE(row) << id;
        EXPECT_EQ(row->blendMode, mode) << id;
    }
    int withMode = 0;
    for (const auto& row : effects.effectArr)
        withMode += row->blendMode.has_value();
    EXPECT_EQ(withMode, 7);
    EXPECT_EQ(effects.getEffectsObj("nope"), nullptr);
    EXPECT_EQ(effects.getEffectsObj("Sepia"), nullptr) << "ids match exactly";
}

TEST_F(CallEffectsTest, EveryRowGivesThePictureOfTheSourceSizeInBothModes)
{
    const gfx::Bitmap full = photo(61, 43);
    const gfx::Bitmap thumb = ImageUtils::generateThumb(full, 70, 70);
    const gfx::Bitmap fullBefore = full.clone(), thumbBefore = thumb.clone();
    for (const auto& row : effects.effectArr) {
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
    EXPECT_FALSE(effects.effectedBitmapData.isNull());
    EXPECT_EQ(complates, 0) << "never before doCall returns";
    scheduler.advance(2);
    EXPECT_EQ(complates, 0);
    scheduler.advance(1);
    EXPECT_EQ(complates, 1);
    scheduler.advance(100);
    EXPECT_EQ(complates, 1);
}

TEST_F(CallEffectsTest, ThumbnailRunWithoutPhotoUsesTheSample)
{
    EXPECT_EQ(effects.doCall("bw", true, nullptr, 70, 70), "B&W");
    scheduler.advance(3);
    EXPECT_EQ(complates, 1);
    EXPECT_EQ(effects.effectedBitmapData.width(), 70);
    EXPECT_EQ(effects.effectedBitmapData.height(), 70);
    const gfx::Bitmap sample = CallEffects::zandrelThumbnail();
    EXPECT_GT(sample.width(), 140) << "the sample photo is embedded";
}

TEST_F(CallEffectsTest, UnknownIdStillDeliversACopy)
{
    const gfx::Bitmap src = photo(9, 7);
    EXPECT_EQ(effects.doCall("noSuchEffect", false, &src, 70, 70), QString());
    EXPECT_EQ(effects.effectedBitmapData, src);
    scheduler.advance(3);
    EXPECT_EQ(complates, 1);
}

TEST_F(CallEffectsTest, PopArtMosaicWorksAtTheThumbnailBoxOnlyInThumbnailMode)
{
    // A 140 x 140 source: in thumbnail mode with a 70 x 70 box the tiles are 35 x 35 and the
    // mosaic is stretched to the source; otherwise the tiles are half the source.
    const gfx::Bitmap src = testpix::solid(140, 140, 0xE0E0E0);
    effects.doCall("popArt1", false, &src, 70, 70);
    const gfx::Bitmap preview = effects.takeEffectedBitmapData();
    EXPECT_EQ(testpix::rgb(preview, 69, 69), 0x00CE00u);
    EXPECT_EQ(testpix::rgb(preview, 70, 70), 0xFF598Eu);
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
    effects.effectArr[0]->bmp = std::make_shared<const gfx::Bitmap>(testpix::solid(2, 2, 0));
    EXPECT_EQ(other.effectArr[0]->bmp, nullptr);
    EXPECT_NE(other.effectArr[0], effects.effectArr[0]);
}

TEST_F(CallEffectsTest, ADroppedObjectAnnouncesNothing)
{
    auto shortLived = std::make_unique<CallEffects>(scheduler);
    const gfx::Bitmap src = photo(4, 4);
    shortLived->doCall("bw", true, &src, 70, 70);
    shortLived.reset();
    scheduler.advance(10); // the timer finds no object and does nothing
    SUCCEED();
}

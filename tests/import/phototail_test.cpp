/*
 * Checks the way from a photo's bytes to an upright working bitmap, and the rules on which
 * addresses a photo may come from. The orientation value gives a turn, and the decoder takes that
 * turn with a size limit so it can decode a JPEG at a reduced size. The result is then fitted and
 * turned onto white. Sizes are worked out from the stored dimensions, not from the possibly
 * reduced picture, so the stored size has to travel with it. Most tests run a table of inputs
 * through one function.
 */
#include <gtest/gtest.h>

#include "imaging/ImageUtils.h"
#include "import/PhotoDecoder.h"
#include "import/PhotoTail.h"
#include "import/PhotoUrl.h"
#include "tests/support/PhotoFiles.h"

using namespace phototail;

TEST(PhotoTail, TurnFromOrientation)
{
    // Each turning value appears twice: as itself, and times 65536 as a big-endian file yields it,
    // so 6 is also 393216 (6 * 65536). Mirrored orientations are not turned, and values such as
    // 6.5, infinity or NaN match nothing and give no turn.
    const struct {
        std::optional<double> orientation;
        Turn turn;
    } cases[] = {
        {6, Turn::Clockwise}, {393216, Turn::Clockwise}, {8, Turn::CounterClockwise},
        {524288, Turn::CounterClockwise}, {3, Turn::Half}, {196608, Turn::Half},
        {1, Turn::None}, {2, Turn::None}, {4, Turn::None}, {5, Turn::None}, {7, Turn::None},
        {65536, Turn::None}, {std::nullopt, Turn::None}, {std::numeric_limits<double>::infinity(), Turn::None},
        {std::numeric_limits<double>::quiet_NaN(), Turn::None}, {6.5, Turn::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(turnFor(c.orientation), c.turn) << (c.orientation ? *c.orientation : -1);
}

TEST(PhotoTail, TurnsLandEveryPixelOnWhite)
{
    // 3 x 2, the last pixel half transparent.
    QImage picture(3, 2, QImage::Format_ARGB32);
    // The opaque pixels differ in their blue value, so a pixel landing in the wrong place shows up
    // as a wrong colour.
    const std::uint32_t px[6] = {0xFF000001, 0xFF000002, 0xFF000003, 0xFF000004, 0xFF000005, 0x80000000};
    for (int i = 0; i < 6; ++i)
        picture.setPixel(i % 3, i / 3, px[i]);
    const std::uint32_t grey = 0xFF7F7F7F; // black at alpha 128 over white
    // For the clockwise turn W is 3 and H is 2: px[3] at (0, 1) lands at (0, 0) and px[0] at (0,
    // 0) lands at (1, 0), so the expected top row is px[3], px[0].
    const struct {
        Turn turn;
        QSize size;
        std::vector<std::uint32_t> expected; // top row first
    } cases[] = {
        {Turn::None, {3, 2}, {px[0], px[1], px[2], px[3], px[4], grey}},
        // (x, y) lands at (H - 1 - y, x).
        {Turn::Clockwise, {2, 3}, {px[3], px[0], px[4], px[1], grey, px[2]}},
        // (x, y) lands at (y, W - 1 - x).
        {Turn::CounterClockwise, {2, 3}, {px[2], grey, px[1], px[4], px[0], px[3]}},
        {Turn::Half, {3, 2}, {grey, px[4], px[3], px[2], px[1], px[0]}},
    };
    for (const auto& c : cases) {
        const gfx::Bitmap b = turnOntoWhite(picture, c.turn);
        ASSERT_EQ(QSize(b.width(), b.height()), c.size);
        // Blending over white leaves every pixel opaque, so the bitmap needs no alpha.
        EXPECT_FALSE(b.transparent());
        for (int i = 0; i < int(c.expected.size()); ++i)
            EXPECT_EQ(b.pixel(i % c.size.width(), i / c.size.width()), c.expected[std::size_t(i)])
                << int(c.turn) << " pixel " << i;
    }
}

TEST(PhotoTail, WorkingSizeIsTheFitOfImageUtils)
{
    const QSize limits[] = {{256, 192}, {160, 120}, {128, 96}};
    // Odd sides and very long, thin shapes bring out rounding differences. The expected size is
    // taken from a real resize, so fitSize must follow any change in how matrixResizeImage rounds.
    const QSize photos[] = {{400, 300}, {300, 400}, {257, 192}, {500, 33}, {33, 500}, {401, 299}, {256, 192}};
    for (QSize limit : limits)
        for (QSize photo : photos) {
            const gfx::Bitmap source(photo.width(), photo.height());
            const gfx::Bitmap fitted = ZdImage::ImageUtils::matrixResizeImage(source, limit.width(), limit.height());
            EXPECT_EQ(fitSize(photo, limit.width(), limit.height()), QSize(fitted.width(), fitted.height())) << photo.width() << "x" << photo.height();
        }
    // A photo already inside the limit keeps its size and is not enlarged.
    EXPECT_EQ(workingSize({2000, 1000}, {2560, 1920}), QSize(2000, 1000));
    // The height decides: 1200 / 2000 is 0.6, and 1500 * 0.6 gives 900.
    EXPECT_EQ(workingSize({1500, 2000}, {1600, 1200}), QSize(900, 1200));
}

TEST(PhotoDecoder, JpegsAreDecodedAtTheReducedSizeTheyWillBeFittedTo)
{
    const QByteArray jpeg = photofiles::encoded(photofiles::quarters(4000, 3000), "JPEG");
    // The limit applies to the upright picture, while the decoded size is in stored orientation.
    // Turned clockwise, 4000 x 3000 stands as 3000 x 4000; 1920 / 4000 is 0.48, giving 1440 x 1920
    // upright and therefore 1920 x 1440 as decoded.
    const struct {
        Turn turn;
        QSize limit;
        QSize decoded;
    } cases[] = {
        {Turn::None, {2560, 1920}, {2560, 1920}},
        {Turn::Clockwise, {2560, 1920}, {1920, 1440}},
        {Turn::Half, {1280, 960}, {1280, 960}},
        {Turn::None, {4000, 3000}, {4000, 3000}},
    };
    for (const auto& c : cases) {
        const auto d = photodecoder::decode(jpeg, c.turn, c.limit);
        ASSERT_TRUE(d);
        // Stays the size written in the file, even when the picture itself was decoded smaller.
        EXPECT_EQ(d->stored, QSize(4000, 3000));
        EXPECT_EQ(d->picture.size(), c.decoded);
        const gfx::Bitmap working = workingImage(d->picture, d->stored, c.turn, c.limit);
        EXPECT_EQ(QSize(working.width(), working.height()), workingSize(uprightSize(d->stored, c.turn), c.limit));
    }
    // A PNG is decoded whole and fitted afterwards.
    const auto png = photodecoder::decode(photofiles::encoded(photofiles::quarters(300, 200), "PNG"), Turn::None, {100, 100});
    ASSERT_TRUE(png);
    EXPECT_EQ(png->picture.size(), QSize(300, 200));
}

TEST(PhotoDecoder, RefusesWhatIsNotAPlatformPhoto)
{
    // Whole PNG files (header, empty data, end) claiming 100000 x 100000 pixels, and
    // 9000 x 9000: sides a bitmap may have, but more pixels than one may hold.
    const QByteArray hugePng = QByteArray::fromHex("89504e470d0a1a0a0000000d49484452000186a0000186a00806000000a8520bc8000000004944415435af061e0000000049454e44ae426082");
    const QByteArray tooManyPixelsPng = QByteArray::fromHex("89504e470d0a1a0a0000000d49484452000023280000232808060000006dd572ba000000004944415435af061e0000000049454e44ae426082");
    // Besides the two oversized PNGs, this covers an intact BMP, a bare GIF signature, no data at
    // all, and a JPEG that stops after its first three bytes.
    const QByteArray inputs[] = {
        photofiles::bmpOf(photofiles::quarters(8, 8)), QByteArray("GIF89a"), QByteArray(), QByteArray("\xFF\xD8\xFF"),
        hugePng, tooManyPixelsPng,
    };
    for (const QByteArray& bytes : inputs)
        EXPECT_FALSE(photodecoder::decode(bytes, Turn::None, {2560, 1920})) << bytes.left(8).toHex().constData();
}

TEST(PhotoUrl, OnlyHttpsAndTheLocalTestServerAreAddresses)
{
    const struct {
        const char* value;
        bool address;
    } cases[] = {
        {"https://scontent.example/p.jpg", true},
        {"HTTPS://scontent.example/p.jpg", true},
        {"http://127.0.0.1:8080/p.jpg", true},
        {"http://localhost/p.jpg", false},
        {"http://scontent.example/p.jpg", false},
        {"ftp://scontent.example/p.jpg", false},
        {"/storage/http/photo.jpg", false},
        {"file:///storage/https.jpg", false},
        {"https://", false},
        {"xhttps://a.example/p.jpg", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(photourl::importableUrl(c.value).has_value(), c.address) << c.value;
    EXPECT_EQ(photourl::localPath("file:///storage/photo.jpg"), "/storage/photo.jpg");
    // The prefix is removed only at the very start; further inside it is part of the path.
    EXPECT_EQ(photourl::localPath("/a/file:///b.jpg"), "/a/file:///b.jpg");
}

TEST(PhotoUrl, RedirectsGoOnlyWhereTheImportWouldLoadAndNeverFromTheWebToThisDevice)
{
    const struct {
        const char* from;
        const char* to;
        bool allowed;
    } cases[] = {
        {"https://scontent.example/p.jpg", "https://cdn.example/p.jpg", true},
        {"http://127.0.0.1:8080/a.jpg", "http://127.0.0.1:8080/b.jpg", true},
        {"http://127.0.0.1:8080/a.jpg", "https://cdn.example/p.jpg", true},
        // A page on the web must not point the download at a service on this device.
        {"https://scontent.example/p.jpg", "http://127.0.0.1:8080/admin", false},
        {"https://scontent.example/p.jpg", "http://cdn.example/p.jpg", false},
        {"http://127.0.0.1:8080/a.jpg", "http://localhost:8080/b.jpg", false},
        {"https://scontent.example/p.jpg", "file:///etc/passwd", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(photourl::redirectAllowed(QUrl(c.from), QUrl(c.to)), c.allowed) << c.from << " -> " << c.to;
}

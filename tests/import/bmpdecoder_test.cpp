/*
 * Builds BMP files in memory and checks what BMPDecoder makes of them. A BmpFile describes the
 * headers, palette and pixel data, writeBmp turns it into bytes, and the decoded bitmap is
 * compared pixel by pixel, top row first, although the format stores the bottom row first. Broken
 * files go through errorOf, which turns the exception into a text to compare. The table from
 * plainCases() serves twice: whole, and cut at every length.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gfx/Bitmap.h"
#include "import/BMPDecoder.h"
#include "import/ByteReader.h"
#include "tests/support/PhotoFiles.h"

using namespace photofiles;

namespace {

constexpr std::uint32_t kBlack = 0xFF000000u;

std::uint32_t opaque(std::uint32_t rgb) { return 0xFF000000u | rgb; }

// A palette whose every entry differs from its neighbours in all three channels.
std::vector<std::uint32_t> rampPalette(int n)
{
    std::vector<std::uint32_t> p;
    // Entry 5 is red 5, green 250, blue 185. The top byte stays 0, so expected pixels pass through
    // opaque().
    for (int i = 0; i < n; ++i)
        p.push_back(std::uint32_t(i) << 16 | std::uint32_t(255 - i) << 8 | std::uint32_t((i * 37) & 0xFF));
    return p;
}

// The text of the error a decode raises, "" when it succeeds.
std::string errorOf(const QByteArray& bytes)
{
    // The last two texts are labels of this helper, not messages of the decoder. An exception of
    // any other type is not caught and fails the calling test.
    try {
        BMPDecoder().decode(bytes);
        return {};
    } catch (const BMPError& e) {
        return e.what();
    } catch (const EndOfDataError&) {
        return "end of data";
    } catch (const gfx::BitmapError&) {
        return "bitmap size";
    }
}

void expectPixels(const gfx::Bitmap& b, int width, int height, const std::vector<std::uint32_t>& expected)
{
    // The size must match before pixels are read by position. ASSERT leaves only this helper, not
    // the test that called it.
    ASSERT_EQ(b.width(), width);
    ASSERT_EQ(b.height(), height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            EXPECT_EQ(b.pixel(x, y), expected[std::size_t(y * width + x)]) << "pixel " << x << ", " << y;
}

BmpFile plain(int width, int height, int depth, const std::vector<std::uint32_t>& values)
{
    // Fields not set here keep the defaults of BmpFile, and callers change them afterwards. Values
    // are given top row first, like the expected pixels.
    BmpFile f;
    f.width = width;
    f.height = height;
    f.depth = depth;
    f.pixelData = plainRows(width, height, depth, values);
    return f;
}

QByteArray maskBytes(std::uint32_t r, std::uint32_t g, std::uint32_t b)
{
    Bytes out;
    out.u32(r).u32(g).u32(b);
    return out.data;
}

struct PlainCase {
    const char* name;
    BmpFile file;
    std::vector<std::uint32_t> expected; // top row first
};

std::vector<PlainCase> plainCases()
{
    std::vector<PlainCase> cases;
    auto indexed = [&](const char* name, int w, int h, int depth, int paletteSize, std::uint32_t headerSize) {
        std::vector<std::uint32_t> values, expected;
        const std::vector<std::uint32_t> pal = rampPalette(paletteSize);
        for (int i = 0; i < w * h; ++i) {
            // Adding the row number makes rows differ by more than a plain run of sevens. With a
            // palette of 5 entries, pixel 0 has index 0 and is drawn from it, while pixel 1 has
            // index 7 and is expected black.
            const std::uint32_t v = std::uint32_t(i * 7 + i / w) % (1u << depth);
            values.push_back(v);
            expected.push_back(v < pal.size() ? opaque(pal[v]) : kBlack);
        }
        BmpFile f = plain(w, h, depth, values);
        f.headerSize = headerSize;
        f.palette = pal;
        // Only a palette shorter than the depth allows states its length, such as 5 of 256. The
        // core header has no field for it, so its case uses a full palette.
        if (paletteSize < (1 << depth))
            f.colorsUsed = std::uint32_t(paletteSize);
        cases.push_back({name, f, expected});
    };
    // Rows of 8 bytes: 5 used and 3 of padding; 5 used of 8; odd widths everywhere.
    indexed("1-bit, 33 wide", 33, 3, 1, 2, 40);
    indexed("4-bit, 9 wide", 9, 3, 4, 16, 40);
    indexed("8-bit", 5, 3, 8, 256, 40);
    indexed("8-bit, core header, 3-byte palette", 3, 2, 8, 256, 12);
    indexed("8-bit, short palette draws black", 7, 2, 8, 5, 40);
    indexed("4-bit, short palette draws black", 6, 2, 4, 3, 108);

    // Five-bit levels are scaled by 255 / 31, with the fraction dropped: 31 gives 255 and 1 gives
    // 8.2, so 8. A shift by three bits would leave white at 248.
    cases.push_back({"16-bit 5-5-5, 3 wide", plain(3, 2, 16, {0x7FFF, 0x7C00, 0x03E0, 0x001F, 0x0001, 0x0421}),
                     {opaque(0xFFFFFF), opaque(0xFF0000), opaque(0x00FF00), opaque(0x0000FF), opaque(0x000008),
                      opaque(0x080808)}});
    {
        // Green has six bits here, so its lowest bit is worth 255 / 63, about 4, while red and
        // blue still step by 8.
        BmpFile f = plain(2, 2, 16, {0xF800, 0x07E0, 0x0020, 0x0801});
        f.compression = 3;
        f.afterHeader = maskBytes(0xF800, 0x07E0, 0x001F);
        cases.push_back({"16-bit 5-6-5, masks after the header", f,
                         {opaque(0xFF0000), opaque(0x00FF00), opaque(0x000400), opaque(0x080008)}});
    }
    cases.push_back({"24-bit, 1 wide", plain(1, 2, 24, {0x123456, 0xFEDCBA}), {opaque(0x123456), opaque(0xFEDCBA)}});
    cases.push_back({"24-bit, 3 wide", plain(3, 2, 24, {1, 2, 3, 0x010000, 0x000100, 0xFFFFFF}),
                     {opaque(1), opaque(2), opaque(3), opaque(0x010000), opaque(0x000100), opaque(0xFFFFFF)}});
    cases.push_back({"32-bit, top byte unused", plain(2, 1, 32, {0xAB123456, 0x00FFFFFF}),
                     {opaque(0x123456), opaque(0xFFFFFF)}});
    {
        // Red is in the low byte here, so 0x00563412 reads as red 0x12, green 0x34, blue 0x56.
        BmpFile f = plain(1, 2, 32, {0x00563412, 0x000000FF});
        f.compression = 3;
        f.afterHeader = maskBytes(0x000000FF, 0x0000FF00, 0x00FF0000);
        cases.push_back({"32-bit, swapped masks after a 40-byte header", f, {opaque(0x123456), opaque(0xFF0000)}});
    }
    {
        BmpFile f = plain(2, 1, 32, {0x12345600, 0xFF000000});
        f.compression = 3;
        f.headerSize = 108;
        // The red mask reaches bit 31, so a signed shift would spread the sign into the level.
        f.headerMasks[0] = 0xFF000000;
        f.headerMasks[1] = 0x00FF0000;
        f.headerMasks[2] = 0x0000FF00;
        cases.push_back({"32-bit, masks in a 108-byte header", f, {opaque(0x123456), opaque(0xFF0000)}});
    }
    {
        BmpFile f = plain(3, 1, 32, {1023u << 20, 512u << 20 | 1023u << 10, 1});
        f.compression = 3;
        f.headerSize = 124;
        // These masks cross byte borders, so channels cannot be picked out as whole bytes. Blue 1
        // of 1023 is worth 0.25 and comes out as 0.
        f.headerMasks[0] = 0x3FF00000;
        f.headerMasks[1] = 0x000FFC00;
        f.headerMasks[2] = 0x000003FF;
        // 512 of 1023 is 127.6: the fraction is dropped.
        cases.push_back({"32-bit, 10-bit masks in a 124-byte header", f,
                         {opaque(0xFF0000), opaque(0x7FFF00), opaque(0x000000)}});
    }
    return cases;
}

} // namespace

TEST(BMPDecoder, PlainRowsOfEveryDepthAndHeader)
{
    for (const PlainCase& c : plainCases()) {
        // Names the case in failures that are reported from inside expectPixels.
        SCOPED_TRACE(c.name);
        const gfx::Bitmap b = BMPDecoder().decode(writeBmp(c.file));
        EXPECT_FALSE(b.transparent());
        expectPixels(b, c.file.width, c.file.height, c.expected);
    }
}

TEST(BMPDecoder, PixelDataFollowsThePaletteWhateverTheDataOffset)
{
    BmpFile f;
    f.width = 4;
    f.depth = 8;
    f.palette = rampPalette(256);
    // The decoder is expected to read these four bytes as the pixels, giving entries 1, 2, 3 and
    // 0. Had it jumped to the real pixel data, all four would be entry 3.
    f.gap = QByteArray::fromHex("01020300");
    f.pixelData = QByteArray::fromHex("03030303");
    const std::vector<std::uint32_t> pal = f.palette;
    expectPixels(BMPDecoder().decode(writeBmp(f)), 4, 1,
                 {opaque(pal[1]), opaque(pal[2]), opaque(pal[3]), opaque(pal[0])});
}

TEST(BMPDecoder, RunLengthRows)
{
    struct Case {
        const char* name;
        int width, height;
        std::uint32_t compression;
        const char* data;
        std::vector<std::uint32_t> indices; // top row first
    };
    // A pair is a count and a value: 03 05 draws entry 5 three times. A count of 0 followed by 0
    // ends the row, and followed by n starts a literal run of n pixels, padded to an even number
    // of bytes. At 4 bits each byte holds two pixels, so five literals take 12 34 50 and a pad,
    // while three take ab c0 and none.
    const Case cases[] = {
        {"8-bit literal run with pad byte", 3, 1, 1, "00030a0b0c000000", {10, 11, 12}},
        {"8-bit repeats, bottom row first, extras dropped", 4, 2, 1, "0305010600000509" "0000", {9, 9, 9, 9, 5, 5, 5, 6}},
        {"8-bit literal runs of one and two", 3, 1, 1, "00010a0000020b0c0000", {10, 11, 12}},
        {"8-bit row ended by the data", 2, 1, 1, "0204", {4, 4}},
        {"4-bit repeat alternates halves", 5, 1, 2, "05120000", {1, 2, 1, 2, 1}},
        {"4-bit literal of three bytes and a pad", 5, 1, 2, "000512345000" "0000", {1, 2, 3, 4, 5}},
        {"4-bit literal of two bytes, no pad", 3, 2, 2, "0003abc00000" "03f00000", {15, 0, 15, 10, 11, 12}},
        // One and two pixels both take a single byte, which is then padded.
        {"4-bit literals of one and two pixels", 3, 1, 2, "0001a000" "0002bc00" "0000", {10, 11, 12}},
    };
    const std::vector<std::uint32_t> pal = rampPalette(256);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BmpFile f;
        f.width = c.width;
        f.height = c.height;
        f.depth = c.compression == 1 ? 8 : 4;
        f.compression = c.compression;
        // Needs the depth set above: 16 entries for 4 bits, 256 for 8.
        f.palette.assign(pal.begin(), pal.begin() + (1 << f.depth));
        f.pixelData = QByteArray::fromHex(c.data);
        std::vector<std::uint32_t> expected;
        for (std::uint32_t i : c.indices)
            expected.push_back(opaque(pal[i]));
        expectPixels(BMPDecoder().decode(writeBmp(f)), c.width, c.height, expected);
    }
}

TEST(BMPDecoder, ErrorTexts)
{
    const QByteArray good = writeBmp(plain(2, 2, 24, {1, 2, 3, 4}));
    QByteArray wrongType = good;
    wrongType[1] = 'A';

    BmpFile core = plain(2, 2, 8, {0, 1, 2, 3});
    core.headerSize = 12;
    core.palette = rampPalette(256);

    BmpFile extended = plain(2, 2, 32, {0, 1, 2, 3});
    extended.headerSize = 108;
    extended.compression = 3;
    extended.headerMasks[0] = 0xFF0000;
    extended.headerMasks[1] = 0xFF00;
    extended.headerMasks[2] = 0xFF;

    BmpFile fieldsCut = plain(1, 1, 16, {0});
    fieldsCut.compression = 3;
    // Without this, the pixel bytes would follow the 10 bytes of masks and complete the missing
    // two.
    fieldsCut.pixelData.clear();
    fieldsCut.afterHeader = maskBytes(0xF800, 0x07E0, 0x1F).left(10);
    BmpFile fieldsShared = plain(1, 1, 16, {0});
    fieldsShared.compression = 3;
    // The green mask 0x0FE0 shares bit 11 with the red one, 0xF800.
    fieldsShared.afterHeader = maskBytes(0xF800, 0x0FE0, 0x1F);
    BmpFile fieldZero = extended;
    fieldZero.headerMasks[1] = 0;
    // Compression 1 at 16 bits keeps the (absent) masks of a 40-byte header: all 0.
    BmpFile fieldsMissing = plain(1, 1, 16, {0});
    fieldsMissing.compression = 1;

    auto depth = [](int bits) {
        // Rows are laid out at 8 bits and only the header field is changed, since the depth alone
        // must cause the error.
        BmpFile f = plain(4, 1, 8, {0, 0, 0, 0});
        f.depth = bits;
        return writeBmp(f);
    };

    BmpFile rleShortRow;
    rleShortRow.width = 4;
    rleShortRow.depth = 8;
    rleShortRow.compression = 1;
    rleShortRow.palette = rampPalette(256);
    // Three pixels, the end of the row, then four more. The row is one short of its width of 4,
    // and the later run must not make up for it.
    rleShortRow.pixelData = QByteArray::fromHex("030100000401");

    BmpFile paletteCut = plain(2, 1, 8, {0, 0});
    // Ten entries where 8 bits call for 256, and no pixel data behind them that could be read as
    // palette.
    paletteCut.palette = rampPalette(10);
    paletteCut.pixelData.clear();

    BmpFile topDown = plain(2, 2, 24, {1, 2, 3, 4});
    topDown.height = -2;
    BmpFile noWidth = topDown;
    noWidth.height = 2;
    noWidth.width = 0;
    BmpFile huge = plain(1, 1, 24, {0});
    // 400 million pixels with data for one: the expected text shows that the size is refused
    // before the missing data is noticed.
    huge.width = 20000;
    huge.height = 20000;

    // The cuts count from the 14-byte file header, so 14 + 39 leaves a 40-byte header one byte
    // short and 16 stops inside its size field. The byte dropped for "pixel data cut" is only row
    // padding, 6 bytes of pixels being filled up to 8, and it is still required.
    const struct {
        const char* name;
        QByteArray bytes;
        std::string text;
    } cases[] = {
        {"not BM", wrongType, "invalid bitmap header type"},
        {"file header cut", good.left(13), "invalid file header"},
        {"nothing", QByteArray(), "invalid file header"},
        {"core header cut", writeBmp(core).left(14 + 9), "invalid core header"},
        {"info header cut", good.left(14 + 39), "invalid info header"},
        {"info size cut", good.left(16), "invalid info header"},
        {"extended header cut", writeBmp(extended).left(14 + 100), "invalid info header"},
        {"bit fields cut", writeBmp(fieldsCut), "invalid bit fields"},
        {"bit fields sharing bits", writeBmp(fieldsShared), "invalid bit fields"},
        {"bit field of 0", writeBmp(fieldZero), "invalid bit fields"},
        {"no bit fields", writeBmp(fieldsMissing), "invalid bit fields"},
        {"depth 2", depth(2), "invalid bits per pixel : 2"},
        {"depth 0", depth(0), "invalid bits per pixel : 0"},
        {"depth 64", depth(64), "invalid bits per pixel : 64"},
        {"pixel data cut", good.chopped(1), "invalid image data"},
        {"run-length row short of the width", writeBmp(rleShortRow), "invalid image data"},
        {"palette cut", writeBmp(paletteCut), "end of data"},
        {"top-down", writeBmp(topDown), "bitmap size"},
        {"no width", writeBmp(noWidth), "bitmap size"},
        {"beyond the bitmap cap", writeBmp(huge), "bitmap size"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(errorOf(c.bytes), c.text) << c.name;
}

TEST(BMPDecoder, SizesLargerThanTheDataFailBeforeAllocating)
{
    // Within the bitmap cap, but the few bytes there cannot fill such a picture.
    for (std::uint32_t compression : {0u, 1u}) {
        BmpFile f = plain(1, 1, 8, {0});
        // 64 million pixels would need as many bytes uncompressed. Run-length data packs at most
        // 255 pixels into a pair, so one row of 8000 already takes 32 pairs, far more than is
        // there.
        f.width = 8000;
        f.height = 8000;
        f.compression = compression;
        f.palette = rampPalette(256);
        EXPECT_EQ(errorOf(writeBmp(f)), "invalid image data") << compression;
    }
}

TEST(BMPDecoder, TruncatedFilesOfEveryKindFailCleanly)
{
    for (const PlainCase& c : plainCases()) {
        const QByteArray whole = writeBmp(c.file);
        for (int cut = 0; cut < whole.size(); ++cut)
            EXPECT_NE(errorOf(whole.left(cut)), "") << c.name << " cut at " << cut;
    }
    // Run-length data may end early and still fill its rows; otherwise it fails.
    BmpFile rle;
    rle.width = 3;
    rle.height = 2;
    rle.depth = 8;
    rle.compression = 1;
    rle.palette = rampPalette(256);
    // The first four bytes fill the bottom row and end it; the other eight are a literal run of
    // three, its pad byte and the end of the top row.
    rle.pixelData = QByteArray::fromHex("03010000" "00030a0b0c000000");
    const QByteArray whole = writeBmp(rle);
    for (int cut = 0; cut < whole.size(); ++cut) {
        const std::string error = errorOf(whole.left(cut));
        // The last three bytes are the pad and the end marker. Once 0c is read both rows are full,
        // so losing those three does no harm, while losing a fourth leaves the top row short.
        const bool rowsFilled = cut >= whole.size() - 3;
        EXPECT_EQ(error.empty(), rowsFilled) << "cut at " << cut << ": " << error;
    }
}

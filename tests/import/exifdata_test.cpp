#include <cmath>
#include <optional>

#include <gtest/gtest.h>

#include "import/ByteReader.h"
#include "import/ExifData.h"
#include "tests/support/PhotoFiles.h"

using namespace photofiles;

namespace {

// The orientation as the importer sees it: a number, or none.
std::optional<double> orientationOf(const QByteArray& bytes)
{
    ExifData exif;
    exif.startRead(bytes);
    const auto value = exif.getValue(QStringLiteral("Orientation"));
    if (!value)
        return std::nullopt;
    if (const double* d = std::get_if<double>(&*value))
        return *d;
    return std::nullopt;
}

QByteArray fromHex(const char* hex) { return QByteArray::fromHex(hex); }

} // namespace

TEST(ExifData, EveryOrientationInBothByteOrders)
{
    for (std::uint16_t o = 1; o <= 8; ++o) {
        EXPECT_EQ(orientationOf(jpegWithOrientation(false, o)), double(o)) << "little-endian " << o;
        // The SHORT fills the upper half of a big-endian value field.
        EXPECT_EQ(orientationOf(jpegWithOrientation(true, o)), double(o) * 65536) << "big-endian " << o;
    }
}

TEST(ExifData, EntryBytesAsTheyStandInTheFile)
{
    const QByteArray le = fromHex("49492a0008000000" "0100" "120103000100000006000000" "00000000");
    const QByteArray be = fromHex("4d4d002a00000008" "0001" "011200030000000100060000" "00000000");
    EXPECT_EQ(orientationOf(jpeg({exifSegment(le)})), 6.0);
    EXPECT_EQ(orientationOf(jpeg({exifSegment(be)})), 393216.0);
}

TEST(ExifData, FilesWithoutExifCompleteWithNoValue)
{
    const QByteArray png = fromHex("89504e470d0a1a0a0000000d49484452");
    const QByteArray gif("GIF89a\x01\x00\x01\x00", 10);
    const QByteArray bmp("BM\x3a\x00\x00\x00", 6);
    const QByteArray xmpFirst = jpeg({{0xE1, QByteArray("http://ns.adobe.com/xap/1.0/")},
                                      exifSegment(Tiff(false).count(1).shortEntry(274, 6).next(0).bytes())});
    Segment badMarker = exifSegment(Tiff(false).count(1).shortEntry(274, 6).next(0).bytes());
    badMarker.marker = 0xFE;
    for (const QByteArray& bytes : {png, gif, bmp, QByteArray(), QByteArray("\xFF", 1), xmpFirst, jpeg({badMarker})})
        EXPECT_EQ(orientationOf(bytes), std::nullopt) << bytes.left(8).toHex().constData();
}

TEST(ExifData, LooksAtTheFirstFiveSegmentsOnly)
{
    const Segment exif = exifSegment(Tiff(false).count(1).shortEntry(274, 3).next(0).bytes());
    const Segment app0 = otherSegment(0xE0, 14);
    EXPECT_EQ(orientationOf(jpeg({app0, app0, app0, app0, exif})), 3.0);
    EXPECT_EQ(orientationOf(jpeg({app0, app0, app0, app0, app0, exif})), std::nullopt);
    // A length below its own two bytes skips nothing rather than reading backwards.
    Segment empty{0xE0, {}};
    QByteArray shortLength = jpeg({empty, exif});
    shortLength[5] = 1;
    EXPECT_EQ(orientationOf(shortLength), 3.0);
}

TEST(ExifData, DirectoryZeroIsReadAtOffsetEightWhateverTheHeaderSays)
{
    Tiff t(true, 20);
    t.count(1).shortEntry(274, 8).next(0);
    EXPECT_EQ(orientationOf(jpeg({exifSegment(t.bytes())})), 8.0 * 65536);
}

TEST(ExifData, TheLastDirectoryReadWins)
{
    // Directory 0 (orientation 6) points to directory 1 (orientation 3) right after it.
    Tiff t(false);
    t.count(1).shortEntry(274, 6).next(8 + 18);
    t.count(1).shortEntry(274, 3).next(0);
    EXPECT_EQ(orientationOf(jpeg({exifSegment(t.bytes())})), 3.0);

    // The Exif sub-directory is read after directory 0's own entries.
    Tiff s(false);
    s.count(2).shortEntry(274, 6).entry(34665, 4, 1, 8 + 30).next(0);
    s.count(1).shortEntry(274, 8).next(0);
    EXPECT_EQ(orientationOf(jpeg({exifSegment(s.bytes())})), 8.0);
}

TEST(ExifData, EntryCountIsCutToOneHundred)
{
    auto directory = [](int orientationAt) {
        Tiff t(false);
        t.count(0xFFFF);
        for (int i = 0; i < 101; ++i)
            i == orientationAt ? t.shortEntry(274, 6) : t.shortEntry(271, 0);
        return t;
    };
    // With the count cut, entry 100 is read as the next-directory offset (271 | 3 << 16),
    // which lies past the end and is dropped; the hundredth entry still counts.
    Tiff last = directory(99);
    EXPECT_EQ(orientationOf(jpeg({exifSegment(last.bytes())})), 6.0);
    Tiff beyond = directory(100);
    EXPECT_EQ(orientationOf(jpeg({exifSegment(beyond.bytes())})), std::nullopt);
}

TEST(ExifData, OutOfLineValues)
{
    // A RATIONAL is read big-endian whatever the file's order, after the directory.
    Tiff rational(false);
    rational.count(1).entry(274, 5, 1, 8 + 18).next(0);
    rational.b.bigEndian = true;
    rational.b.u32(12).u32(2);
    EXPECT_EQ(orientationOf(jpeg({exifSegment(rational.bytes())})), 6.0);

    Tiff zero(false);
    zero.count(1).entry(274, 5, 1, 8 + 18).next(0);
    zero.b.bigEndian = true;
    zero.b.u32(6).u32(0);
    const auto nonFinite = orientationOf(jpeg({exifSegment(zero.bytes())}));
    ASSERT_TRUE(nonFinite);
    EXPECT_FALSE(std::isfinite(*nonFinite));

    Tiff ascii(false);
    ascii.count(1).entry(274, 2, 5, 8 + 18 + 2).next(0).pad(2).b.raw(QByteArray("six!\0", 5));
    ExifData exif;
    exif.startRead(jpeg({exifSegment(ascii.bytes())}));
    EXPECT_EQ(exif.getValue(QStringLiteral("Orientation")), ExifData::Value(QStringLiteral("six!") + QChar(0)));

    // A type without a component size is always out of line, stored as no value.
    Tiff unknown(false);
    unknown.count(1).entry(274, 13, 1, 6).next(0);
    EXPECT_EQ(orientationOf(jpeg({exifSegment(unknown.bytes())})), std::nullopt);
}

TEST(ExifData, DataEndingEarlyThrowsExceptWhileFollowingTheNextDirectory)
{
    const QByteArray whole = jpegWithOrientation(false, 6);
    // Cut inside the segment header, the EXIF header, the directory and its entry.
    for (int cut : {4, 8, 14, 20, 22, 30})
        EXPECT_THROW(orientationOf(whole.left(cut)), EndOfDataError) << cut;

    Tiff t(false);
    t.count(1).shortEntry(274, 6).next(5000);
    EXPECT_EQ(orientationOf(jpeg({exifSegment(t.bytes())})), 6.0);

    Tiff brokenNext(false);
    brokenNext.count(1).shortEntry(274, 6).next(8 + 18).count(40);
    EXPECT_EQ(orientationOf(jpeg({exifSegment(brokenNext.bytes())})), 6.0);

    Tiff rationalCut(false);
    rationalCut.count(1).entry(274, 5, 1, 8 + 18).next(0).pad(4);
    EXPECT_THROW(orientationOf(jpeg({exifSegment(rationalCut.bytes())}).chopped(4)), EndOfDataError);
}

TEST(ExifData, CraftedDirectoryChainsEndQuickly)
{
    // Every directory points at itself as its sub-directory and as its next one.
    Tiff self(false);
    self.count(2).entry(34665, 4, 1, 8).shortEntry(274, 6).next(8);
    EXPECT_EQ(orientationOf(jpeg({exifSegment(self.bytes())})), 6.0);

    // Thousands of nested sub-directories, each starting right after the one pointing to
    // it: reading stops after a few levels instead of recursing through all of them.
    Tiff deep(false);
    for (int i = 0; i < 3000; ++i) {
        const std::uint32_t here = deep.offset();
        deep.count(1).entry(34665, 4, 1, here + 18).next(0);
    }
    deep.count(1).shortEntry(274, 6).next(0);
    EXPECT_NO_THROW(orientationOf(jpeg({exifSegment(deep.bytes())})));
}

TEST(ExifData, KeysInTheOrderStored)
{
    Tiff t(false);
    t.count(1).shortEntry(274, 6).next(8 + 18);
    t.count(1).shortEntry(274, 1).next(0);
    ExifData exif;
    exif.startRead(jpeg({exifSegment(t.bytes())}));
    EXPECT_EQ(exif.exifKeys(), QStringList({"Orientation", "Orientation"}));
    EXPECT_EQ(exif.getValue(QStringLiteral("Make")), std::nullopt);
}

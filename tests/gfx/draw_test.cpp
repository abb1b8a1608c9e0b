#include <gtest/gtest.h>

#include <QPainter>

#include "gfx/AreaReduce.h"
#include "gfx/Cpu.h"
#include "gfx/DrawBitmap.h"

using namespace gfx;

namespace {
// Every pixel different, alpha included, so any misplaced pixel shows.
Bitmap numbered(int w, int h)
{
    Bitmap b(w, h, true, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b.setPixel(x, y, argb(255 - x - 3 * y, 10 * x, 10 * y, x * y));
    return b;
}

DrawOptions withMatrix(QTransform m, bool smoothing)
{
    DrawOptions o;
    o.matrix = m;
    o.smoothing = smoothing;
    return o;
}
} // namespace

TEST(DrawBitmap, IdentityMovesAndQuarterTurnsCopyExactly)
{
    const Bitmap src = numbered(5, 3);
    for (bool smooth : {false, true}) {
        Bitmap same(5, 3, true, 0);
        drawBitmap(same, src, withMatrix({}, smooth));
        EXPECT_TRUE(same == src) << "identity, smoothing " << smooth;

        Bitmap moved(7, 6, true, 0);
        drawBitmap(moved, src, withMatrix(QTransform::fromTranslate(2, 3), smooth));
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x)
                ASSERT_EQ(moved.pixel(x + 2, y + 3), src.pixel(x, y)) << x << "," << y;
        EXPECT_EQ(moved.pixel(1, 3), 0u);

        // Clockwise: (x, y) lands at (H - 1 - y, x).
        Bitmap turned(3, 5, true, 0);
        drawBitmap(turned, src, withMatrix(QTransform(0, 1, -1, 0, 3, 0), smooth));
        Bitmap back(3, 5, true, 0);
        drawBitmap(back, src, withMatrix(QTransform(0, -1, 1, 0, 0, 5), smooth));
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x) {
                ASSERT_EQ(turned.pixel(3 - 1 - y, x), src.pixel(x, y)) << "cw " << x << "," << y;
                ASSERT_EQ(back.pixel(y, 5 - 1 - x), src.pixel(x, y)) << "ccw " << x << "," << y;
            }
        Bitmap half(5, 3, true, 0);
        drawBitmap(half, src, withMatrix(QTransform(-1, 0, 0, -1, 5, 3), smooth));
        EXPECT_EQ(half.pixel(0, 0), src.pixel(4, 2));
    }
}

// The shortcuts for moves, turns and axis-aligned scales give exactly what mapping every pixel
// on its own gives.
TEST(DrawBitmap, ShortcutsMatchThePerPixelDraw)
{
    Bitmap opaque(13, 9, false, 0);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 13; ++x)
            opaque.setPixel(x, y, argb(255, (x * 53 + y * 17) % 256, (x * 11 + y * 71) % 256, (x * y * 29) % 256));
    const Bitmap partly = numbered(13, 9);
    struct Case {
        const char* what;
        QTransform matrix;
    } cases[] = {
        {"identity", {}},
        {"whole move", QTransform::fromTranslate(3, -2)},
        {"fractional move", QTransform::fromTranslate(1.25, 0.5)},
        {"clockwise turn", QTransform(0, 1, -1, 0, 9, 0)},
        {"counter-clockwise turn", QTransform(0, -1, 1, 0, 0, 13)},
        {"flip", QTransform(-1, 0, 0, 1, 13, 0)},
        {"half turn", QTransform(-1, 0, 0, -1, 13, 9)},
        {"scale 0.8", QTransform::fromScale(0.8, 0.8)},
        {"scale 0.4", QTransform::fromScale(0.4, 0.4)},
        {"scale 1.7 moved", QTransform(1.7, 0, 0, 1.7, 0.3, -1.1)},
        {"stretch", QTransform::fromScale(0.75, 1.3)},
    };
    for (const Case& c : cases)
        for (const Bitmap* src : {static_cast<const Bitmap*>(&opaque), &partly})
            for (bool smooth : {false, true})
                for (bool lowerOpaque : {false, true}) {
                    DrawOptions o = withMatrix(c.matrix, smooth);
                    o.opacity = 0.7;
                    o.blendMode = BlendMode::Overlay;
                    o.colorTransform.greenMultiplier = 0.9;
                    o.colorTransform.blueOffset = 12;
                    for (bool plain : {true, false}) {
                        const DrawOptions& used = plain ? withMatrix(c.matrix, smooth) : o;
                        Bitmap fast(15, 15, !lowerOpaque, 0x40506070);
                        Bitmap reference = fast.clone();
                        drawBitmap(fast, *src, used);
                        drawBitmapPerPixel(reference, *src, used);
                        ASSERT_TRUE(fast == reference)
                            << c.what << (src == &opaque ? ", opaque" : ", with alpha") << ", smoothing " << smooth
                            << ", lower opaque " << lowerOpaque << (plain ? ", plain" : ", blended");
                    }
                }
}

// Turns of a picture taller than one gathered band, clipped so that the band starts inside it.
TEST(DrawBitmap, ClippedTurnsOfSeveralBandsMatchThePerPixelDraw)
{
    const Bitmap src = numbered(37, 21);
    for (const QTransform& m : {QTransform(0, 1, -1, 0, 21, 0), QTransform(0, -1, 1, 0, 0, 37)})
        for (const QRect& clip : {QRect(0, 0, 21, 37), QRect(3, 5, 15, 29)}) {
            DrawOptions o = withMatrix(m, true);
            o.clip = clip;
            Bitmap fast(21, 37, false, 0xFF102030), reference = fast.clone();
            drawBitmap(fast, src, o);
            drawBitmapPerPixel(reference, src, o);
            ASSERT_TRUE(fast == reference) << m.m12() << " clip " << clip.x();
        }
}

// Smoothed axis-aligned scales take opaque rows across once each, several columns at a time, and
// mix them straight into the destination where the draw replaces it: every vector width and its
// tails, edge columns clamped on either side, rows with and without transparency in one picture,
// clipped and partly covered destinations, with both the wide and the baseline kernels.
TEST(DrawBitmap, SmoothedScalesOfOpaqueRowsMatchThePerPixelDraw)
{
    auto opaqueOf = [](int w, int h) {
        Bitmap b(w, h, false, 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                b.setPixel(x, y, argb(255, (x * 53 + y * 17) % 256, x % 3 ? 255 : 0, (x * y * 29 + 7) % 256));
        return b;
    };
    // Opaque but for one clear pixel and one half-transparent row.
    Bitmap mixed = opaqueOf(37, 23);
    mixed.setTransparent(true);
    mixed.setPixel(5, 3, 0x00FFFFFFu);
    for (int x = 0; x < 37; ++x)
        mixed.setPixel(x, 11, (mixed.pixel(x, 11) & 0x00FFFFFFu) | 0x80000000u);
    const Bitmap sources[] = {opaqueOf(37, 23), opaqueOf(1, 1), opaqueOf(1, 9), opaqueOf(9, 1), opaqueOf(2, 2),
                              opaqueOf(101, 7), std::move(mixed)};
    struct Case {
        const char* what;
        QTransform matrix;
        std::optional<QRect> clip;
    } cases[] = {
        {"scale 0.8", QTransform::fromScale(0.8, 0.8), {}},
        {"scale 0.8 moved", QTransform(0.8, 0, 0, 0.8, 1.3, -0.6), {}},
        {"scale 0.8 clipped", QTransform::fromScale(0.8, 0.8), QRect(3, 2, 17, 9)},
        {"scale 0.8 over the left edge", QTransform(0.8, 0, 0, 0.8, -5.5, 0), {}},
        {"scale 0.9 by 0.55", QTransform::fromScale(0.9, 0.55), {}},
        {"scale 1.7", QTransform::fromScale(1.7, 1.7), {}},
        {"scale 3 moved", QTransform(3, 0, 0, 3, 0.25, 0.75), QRect(1, 0, 40, 60)},
        {"scale 0.3", QTransform::fromScale(0.3, 0.3), {}},
    };
    for (const bool wide : {true, false}) {
        avx2Allowed() = wide;
        for (const Case& c : cases)
            for (const Bitmap& src : sources) {
                // The destination exactly as large as the drawn picture, so that every column is
                // inside, and one larger than it.
                const QRect drawn = c.matrix.mapRect(QRectF(0, 0, src.width(), src.height())).toAlignedRect();
                for (const QSize size : {QSize(drawn.right() + 1, drawn.bottom() + 1), QSize(120, 70)})
                    for (bool lowerOpaque : {false, true})
                        for (int options = 0; options < 3; ++options) {
                            DrawOptions o = withMatrix(c.matrix, true);
                            o.clip = c.clip;
                            if (options == 1)
                                o.blendMode = BlendMode::Layer;
                            if (options == 2) {
                                o.opacity = 0.7;
                                o.colorTransform.redOffset = -20;
                            }
                            Bitmap fast(std::max(1, size.width()), std::max(1, size.height()), !lowerOpaque,
                                        0x40506070);
                            Bitmap reference = fast.clone();
                            drawBitmap(fast, src, o);
                            drawBitmapPerPixel(reference, src, o);
                            ASSERT_TRUE(fast == reference)
                                << c.what << ", source " << src.width() << "x" << src.height() << ", into "
                                << fast.width() << "x" << fast.height() << ", lower opaque " << lowerOpaque
                                << ", options " << options << ", wide kernels " << wide;
                        }
            }
    }
    avx2Allowed() = true;
}

// Blocks of opaque rows are averaged in whole numbers, the others weighted by alpha: both give the
// levels of the weighted sums, on blocks that fit and narrower or shorter last ones, blocks as
// large as the picture, half-way means (which round up) and pictures whose rows switch between
// opaque and not.
TEST(AreaReduce, OpaqueBlocksMatchTheWeightedSums)
{
    auto picture = [](int w, int h, unsigned seed) {
        Bitmap b(w, h, false, 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const unsigned v = (unsigned(x) * 2654435761u + unsigned(y) * 40503u + seed) >> 7;
                b.setPixel(x, y, argb(255, int(v & 255), int((v >> 8) & 255), int((v >> 16) & 1)));
            }
        return b;
    };
    struct Case {
        int w, h, kx, ky;
    } cases[] = {{37, 23, 2, 2}, {37, 23, 3, 5}, {1, 1, 2, 2}, {5, 1, 7, 1}, {64, 48, 4, 4},
                 {17, 9, 1, 3}, {300, 3, 300, 3}, {29, 31, 6, 2}, {8, 8, 9, 9}};
    for (const Case& c : cases)
        for (unsigned seed : {1u, 99u}) {
            Bitmap src = picture(c.w, c.h, seed);
            EXPECT_TRUE(areaReduce(src, c.kx, c.ky) == areaReducePlain(src, c.kx, c.ky))
                << c.w << "x" << c.h << " by " << c.kx << "x" << c.ky;
            // The last pixel of the last row is clear and the row two above loses some alpha, so
            // that the block rows around them are weighted and the others not.
            src.setTransparent(true);
            if (c.h >= 3)
                for (int x = 1; x < c.w; x += 3)
                    src.setPixel(x, c.h - 3, (src.pixel(x, c.h - 3) & 0x00FFFFFFu) | 0x7F000000u);
            src.setPixel(c.w - 1, c.h - 1, 0u);
            EXPECT_TRUE(areaReduce(src, c.kx, c.ky) == areaReducePlain(src, c.kx, c.ky))
                << c.w << "x" << c.h << " by " << c.kx << "x" << c.ky << ", partly transparent";
        }
    // Half-way means: levels 0 and 1 side by side average 0.5 and round up; 1, 1, 1, 2 give 1.25.
    Bitmap halves(4, 2, false, 0);
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 2; ++y)
            halves.setPixel(x, y, argb(255, x & 1, x < 2 ? 1 : (x == 3 && y == 1 ? 2 : 1), 0));
    const Bitmap r = areaReduce(halves, 2, 2);
    EXPECT_EQ(r.pixel(0, 0), argb(255, 1, 1, 0));
    EXPECT_EQ(r.pixel(1, 0), argb(255, 1, 1, 0));
}

TEST(DrawBitmap, NearestAndSmoothedScaling)
{
    Bitmap src(2, 1, true, 0);
    src.setPixel(0, 0, argb(255, 0, 0, 0));
    src.setPixel(1, 0, argb(255, 200, 200, 200));
    Bitmap nearest(4, 1, true, 0);
    drawBitmap(nearest, src, withMatrix(QTransform::fromScale(2, 1), false));
    EXPECT_EQ(redOf(nearest.pixel(1, 0)), 0);
    EXPECT_EQ(redOf(nearest.pixel(2, 0)), 200);

    Bitmap smooth(4, 1, true, 0);
    drawBitmap(smooth, src, withMatrix(QTransform::fromScale(2, 1), true));
    // Centres 0.5..3.5 map to 0.25, 0.75, 1.25, 1.75: edges clamp, the middle interpolates.
    EXPECT_EQ(redOf(smooth.pixel(0, 0)), 0);
    EXPECT_EQ(redOf(smooth.pixel(1, 0)), 50);
    EXPECT_EQ(redOf(smooth.pixel(2, 0)), 150);
    EXPECT_EQ(redOf(smooth.pixel(3, 0)), 200);
}

TEST(DrawBitmap, SmoothedFlatPictureStaysFlatAtAnyScale)
{
    Bitmap src(97, 61, false, 0xFF3C7DB4);
    for (double s : {0.8, 0.4, 0.13, 1.7, 0.5}) {
        Bitmap dst(int(97 * s), int(61 * s), true, 0);
        drawBitmap(dst, src, withMatrix(QTransform::fromScale(s, s), true));
        for (int y = 0; y < dst.height(); ++y)
            for (int x = 0; x < dst.width(); ++x)
                ASSERT_EQ(dst.pixel(x, y), 0xFF3C7DB4u) << "scale " << s << " at " << x << "," << y;
    }
    Bitmap dst(60, 60, true, 0);
    QTransform turn;
    turn.translate(30, 0).rotate(30);
    drawBitmap(dst, src, withMatrix(turn, true));
    EXPECT_EQ(dst.pixel(30, 20), 0xFF3C7DB4u) << "a turned flat picture is flat inside";
}

TEST(DrawBitmap, ReductionAveragesByArea)
{
    // Alternating black and white columns: averaged down they are mid grey, not one of them.
    Bitmap stripes(40, 4, false, 0);
    for (int x = 0; x < 40; ++x)
        for (int y = 0; y < 4; ++y)
            stripes.setPixel(x, y, x % 2 ? 0xFFFFFFFF : 0xFF000000);
    Bitmap small(10, 1, true, 0);
    drawBitmap(small, stripes, withMatrix(QTransform::fromScale(0.25, 0.25), true));
    for (int x = 0; x < 10; ++x)
        EXPECT_NEAR(redOf(small.pixel(x, 0)), 128, 1) << x;
}

TEST(DrawBitmap, ColorTransformOpacityModeAndClip)
{
    Bitmap src(2, 2, true, argb(255, 100, 100, 100));
    Bitmap dst(2, 2, false, argb(255, 50, 50, 50));
    DrawOptions o;
    o.colorTransform.redMultiplier = 2;
    o.colorTransform.blueOffset = -200;
    o.blendMode = BlendMode::Add;
    o.opacity = 0.5;
    o.clip = QRect(0, 0, 1, 2);
    drawBitmap(dst, src, o);
    // Red: 50 + (min(255, 50 + 200) - 50) * 0.5; green 50 + 100 * 0.5; blue: offset leaves 0, add 0.
    EXPECT_EQ(dst.pixel(0, 0), argb(255, 150, 100, 50));
    EXPECT_EQ(dst.pixel(1, 0), argb(255, 50, 50, 50)) << "outside the clip";
    Bitmap none(2, 2, true, 0);
    drawBitmap(none, src, withMatrix(QTransform::fromScale(0, 1), true));
    EXPECT_EQ(none.pixel(0, 0), 0u) << "a matrix without inverse draws nothing";
}

TEST(DrawBitmap, CopyPixelsAndFillClip)
{
    const Bitmap src = numbered(4, 4);
    Bitmap dst(3, 3, false, 0);
    copyPixels(dst, src, QRect(2, 1, 5, 5), 1, 0);
    EXPECT_EQ(dst.pixel(1, 0), src.pixel(2, 1) | 0xFF000000u);
    EXPECT_EQ(dst.pixel(2, 2), src.pixel(3, 3) | 0xFF000000u);
    EXPECT_EQ(dst.pixel(0, 0), 0xFF000000u);
    fillRect(dst, QRect(-5, 2, 100, 100), 0x00ABCDEF);
    EXPECT_EQ(dst.pixel(0, 2), 0xFFABCDEFu);
    EXPECT_EQ(dst.pixel(0, 1), 0xFF000000u);
}

TEST(DrawBitmap, VectorShapesThroughAPainterOnTheBitmap)
{
    Bitmap b(10, 10, true, 0);
    {
        QImage view = b.view();
        QPainter p(&view);
        p.fillRect(QRect(2, 2, 3, 3), QColor(255, 0, 0));
    }
    EXPECT_EQ(b.pixel(3, 3), 0xFFFF0000u);
    EXPECT_EQ(b.pixel(6, 6), 0u);
}

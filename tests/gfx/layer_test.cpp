/*
 * Draws small layer trees into bitmaps and compares single pixels with levels worked out by hand.
 * Each case wraps pictures in layers, gives them a mode, opacity, offset, filters or mask, joins
 * them with Layer::group and reads the target after drawLayer. The layer handed to drawLayer gives
 * only its content, so the settings under test have to sit on a child of a group.
 */
#include <gtest/gtest.h>

#include "gfx/Gradient.h"
#include "gfx/Layer.h"

using namespace gfx;

namespace {
Bitmap solid(int level, int w = 4, int h = 4) { return Bitmap(w, h, false, argb(255, level, level, level)); }
// Red stands for the whole pixel because the pictures here are grey. The default 1, 1 needs at
// least two rows, so cases on one-row bitmaps pass y = 0.
int levelAt(const Bitmap& b, int x = 1, int y = 1) { return redOf(b.pixel(x, y)); }
} // namespace

TEST(Layer, ChildrenCompositeInTheirModesAndOpacity)
{
    const Bitmap base = solid(200), top = solid(100);
    Layer top1 = Layer::ofBitmap(top);
    top1.blendMode = BlendMode::Multiply;
    top1.opacity = 0.5;
    const Layer tree = Layer::group({Layer::ofBitmap(base), top1});
    Bitmap out(4, 4, false, 0xFFFFFFFF);
    drawLayer(out, tree);
    // 200 * 100 / 255 = 78.43; halfway from 200: 139.2.
    EXPECT_EQ(levelAt(out), 139);
}

TEST(Layer, TheDrawnLayerIgnoresItsOwnSettings)
{
    const Bitmap pic = solid(100);
    Layer l = Layer::ofBitmap(pic, 2, 0);
    l.opacity = 0.1;
    l.blendMode = BlendMode::Subtract;
    BlurFilter blur;
    blur.blurX = 5;
    l.filters = {blur};
    Bitmap out(4, 4, false, 0xFFFFFFFF);
    drawLayer(out, l);
    EXPECT_EQ(out.pixel(0, 0), 0xFF646464u) << "not moved, not faded, not subtracted";

    // The same layer as a child: all of it applies.
    Layer child = l;
    // A blur would spread the picture's left edge at x = 2 and upset the exact levels below.
    // Offset, opacity and Subtract stay on the child.
    child.filters.clear();
    Bitmap out2(4, 4, false, 0xFFFFFFFF);
    drawLayer(out2, Layer::group({child}));
    EXPECT_EQ(out2.pixel(0, 0), 0xFFFFFFFFu) << "moved right by 2";
    EXPECT_EQ(levelAt(out2, 3, 0), 255 - 10) << "255 - 100 at 0.1 opacity";
}

TEST(Layer, FiltersNeverChangeTheLayersBitmap)
{
    Bitmap pic(6, 1, false, 0xFF000000);
    pic.setPixel(3, 0, 0xFFFFFFFF);
    const Bitmap before = pic.clone();
    Layer l = Layer::ofBitmap(pic);
    // At x = 2 a blur 3 wide averages x = 1 to 3: (0 + 0 + 255) / 3 = 85. The default colour
    // matrix leaves that level as it is.
    l.filters = {BlurFilter{3, 1, 1}, ColorMatrixFilter{}};
    Bitmap out(6, 1, false, 0);
    drawLayer(out, Layer::group({l}));
    EXPECT_TRUE(pic == before);
    EXPECT_EQ(levelAt(out, 2, 0), 85) << "the drawn picture is blurred";
}

TEST(Layer, GroupInAModeIsFlattenedFirst)
{
    // Two half-transparent children over each other, then the group in Multiply over grey:
    // the children combine among themselves before the group meets the lower picture.
    const Bitmap base = solid(128);
    Bitmap a(4, 4, true, argb(255, 255, 255, 255));
    Bitmap b(4, 4, true, argb(255, 0, 0, 0));
    Layer bl = Layer::ofBitmap(b);
    bl.opacity = 0.5;
    Layer group = Layer::group({Layer::ofBitmap(a), bl});
    group.blendMode = BlendMode::Multiply;
    Bitmap out(4, 4, false, 0);
    drawLayer(out, Layer::group({Layer::ofBitmap(base), group}));
    // The group flattens to 127.5 -> 128 grey; 128 * 128 / 255 = 64.25.
    EXPECT_EQ(levelAt(out), 64);

    // The Layer mode: flattened, then normal.
    group.blendMode = BlendMode::Layer;
    group.opacity = 0.5;
    // The opaque base covers the 64 left by the first draw, so out needs no clearing. Group and
    // base are both 128, and mixing equal levels at half opacity gives 128 again.
    drawLayer(out, Layer::group({Layer::ofBitmap(base), group}));
    EXPECT_EQ(levelAt(out), 128);
}

TEST(Layer, SoftMaskShowsTheLayerThroughTheMasksAlpha)
{
    const Bitmap white = solid(255, 4, 1), black = solid(0, 4, 1);
    Bitmap ramp(4, 1, true, 0);
    Gradient g;
    // Both stops are black and differ only in alpha, so a mask that worked by colour instead of
    // alpha would fail the checks below.
    g.stops = {{0, 0, 0}, {0, 1, 255}};
    fillGradient(ramp, g);
    auto mask = std::make_shared<Layer>(Layer::ofBitmap(ramp));
    // White shown over black turns the mask's alpha directly into a level: alpha 128 reads as 128.
    Layer top = Layer::ofBitmap(white);
    top.mask = mask;
    Bitmap out(4, 1, false, 0);
    drawLayer(out, Layer::group({Layer::ofBitmap(black), top}));
    // Mask alpha at x = 0, 2, 3 is 0, 128, 191.
    EXPECT_EQ(levelAt(out, 0, 0), 0);
    EXPECT_EQ(levelAt(out, 2, 0), 128);
    EXPECT_EQ(levelAt(out, 3, 0), 191);
}

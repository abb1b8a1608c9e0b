/*
 * Checks the layout metrics that PublicVarsList derives from the screen's width and height. Width
 * above 1800 selects a doubled set, while a low screen replaces some sizes with fractions of width
 * or height. The two rules work independently, so a wide, low screen gets both.
 */
#include <gtest/gtest.h>

#include "app/PublicVarsList.h"

TEST(PublicVarsList, TiersByWidthAndHeight)
{
    struct Case {
        const char* name;
        double w, h;
        double thumb, menuHeight, listWidth, verGap, labelGap, multiply, iconFactor;
    };
    // At 1024 x 600 the menu height is 600 / 12.8 = 46.875, while gaps and factors stay at the
    // standard values. At 2400 x 600 the sizes are fractions too, but the gaps come from the
    // doubled set.
    const Case cases[] = {
        {"standard", 1024, 768, 70, 60, 92, 8, 5, 1, 0.5},
        {"exactly 1800 wide is standard", 1800, 1000, 70, 60, 92, 8, 5, 1, 0.5},
        {"doubled", 2048, 1536, 140, 120, 184, 20, 16, 2, 1},
        {"exactly 650 high is not proportional", 1024, 650, 70, 60, 92, 8, 5, 1, 0.5},
        {"low screen", 1024, 600, 1024 / 14.62, 600 / 12.8, 1024 / 11.13, 8, 5, 1, 0.5},
        {"wide and low", 2400, 600, 2400 / 14.62, 600 / 12.8, 2400 / 11.13, 20, 16, 2, 1},
    };
    for (const Case& c : cases) {
        PublicVarsList m(c.w, c.h, "AndroidPad");
        EXPECT_DOUBLE_EQ(m.THUMB_IMG_WIDTH, c.thumb) << c.name;
        EXPECT_DOUBLE_EQ(m.THUMB_IMG_HEIGHT, c.thumb) << c.name;
        EXPECT_DOUBLE_EQ(m.MAIN_MENU_HEIGHT, c.menuHeight) << c.name;
        EXPECT_DOUBLE_EQ(m.toolsListWidth, c.listWidth) << c.name;
        EXPECT_DOUBLE_EQ(m.toolsVerGap, c.verGap) << c.name;
        EXPECT_DOUBLE_EQ(m.toolsLabelGap, c.labelGap) << c.name;
        EXPECT_DOUBLE_EQ(m.NEWIPAD_MULTIPLY, c.multiply) << c.name;
        EXPECT_DOUBLE_EQ(m.ICON_SIZE_FACTOR, c.iconFactor) << c.name;
        // These four are the same in every row, so neither doubling nor a low screen may touch
        // them.
        EXPECT_DOUBLE_EQ(m.NEWIPAD_MULTIPLY_DISPLAY, 1) << c.name;
        EXPECT_DOUBLE_EQ(m.APPLY_PANEL_DEPTH, 800) << c.name;
        EXPECT_DOUBLE_EQ(m.POPUP_DEPTH, 803) << c.name;
        EXPECT_DOUBLE_EQ(m.MAIN_MENU_DEPTH, 802) << c.name;
    }
}

TEST(PublicVarsList, LowScreenValuesAreUnrounded)
{
    // Rounding to whole pixels would break these: the menu height must stay 46.875, not 47.
    PublicVarsList m(1024, 600, "iPad");
    EXPECT_NEAR(m.toolsListHeight, 530.973, 1e-3);
    EXPECT_NEAR(m.toolsListContentHeight, 495.868, 1e-3);
    EXPECT_NEAR(m.toolsListWidth, 92.0036, 1e-4);
    EXPECT_DOUBLE_EQ(m.toolsListXPosition, 10);
    EXPECT_DOUBLE_EQ(m.MAIN_MENU_HEIGHT, 46.875);
    EXPECT_NEAR(m.THUMB_IMG_WIDTH, 70.041, 1e-3);
    EXPECT_DOUBLE_EQ(m.CANVAS_IMAGE_TOP_PADDING, 11.71875);
    EXPECT_NEAR(m.SLIDER_AREA_WIDTH, 605.20, 1e-2);
    // Metrics without a formula keep their standard value.
    EXPECT_DOUBLE_EQ(m.undoBoxWidth, 95);
    EXPECT_DOUBLE_EQ(m.applyHistoryPanelRight, 95);
}

TEST(PublicVarsList, DoubledSetSpotChecks)
{
    // A height of 1536 keeps the proportional rule out, so these are plain values of the doubled
    // set that the table above does not read.
    PublicVarsList m(2048, 1536, "iPad");
    EXPECT_DOUBLE_EQ(m.SLIDER_AREA_WIDTH, 1210);
    EXPECT_DOUBLE_EQ(m.applyHistoryPanelRightStable, 20);
    EXPECT_DOUBLE_EQ(m.settingsMyRatingGap, 20);
    EXPECT_DOUBLE_EQ(m.toolsListHeight, 1356);
}

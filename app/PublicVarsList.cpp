/*
 * Turns the standard metrics into the set for one screen. The member initialisers have already run
 * when the constructor body starts, so it first scales them for a wide screen and then lets the
 * low-screen branch replace some of the results. The two tests are independent: a 1920 by 600
 * screen passes through both.
 */
#include "app/PublicVarsList.h"

PublicVarsList::PublicVarsList(double width, double height, const QString& /*platform: not used by the metrics*/)
    : applicationWidth(width)
    , applicationHeight(height)
{
    if (width > 1800) {
        // Pointers to the members let one loop double them in place. A metric listed twice would
        // end up four times as large, and one left out keeps its standard value on a wide screen.
        double* doubled[] = {
            &toolsListHeight, &toolsListWidth, &toolsListContentWidth, &toolsListContentHeight, &toolsListXPosition,
            &MAIN_MENU_HEIGHT, &THUMB_IMG_WIDTH, &THUMB_IMG_HEIGHT, &CANVAS_IMAGE_TOP_PADDING, &getStartedButtonWidth,
            &getStartedButtonHeight, &yellowTextButtonFont, &logoPadding, &mainButtonsLeft, &mainButtonsGap,
            &mainButtonsWidth, &mainButtonsFont, &mainButtonsLightBottom, &rightMenuHolderRight, &rightMenuHolderGap,
            &rightMenuButtonWidth, &newPhotoCalloutButtonGap, &newPhotoCalloutWidth, &newPhotoCalloutHeight,
            &newPhotoButtonRadius, &newPhotoButtonFontSize, &newPhotoButtonLabelLeft, &applyHistoryPanelRight,
            &applyHistoryPanelRightStable, &applyHistoryPanelTop, &applyHistoryButtonGap, &applyHistoryButtonWidth,
            &applyHistoryButtonHeight, &actionButtonRadius, &actionButtonLabelGap, &actionButtonLabelFont,
            &actionButtonBorderWeight, &saveOptionsGap, &saveOptionsBorderWeight, &undoBoxWidth, &undoBoxHorGap,
            &undoBoxVerGap, &undoBoxImgHeight, &undoBoxImgWidth, &undoBoxLabelGap, &undoBoxLabelFont, &toolsLabelFont,
            &settingsLineSeperatorHeight, &settingsLineSeperatorTop, &settingsLineSeperatorLeft, &settingsMainLabeltop,
            &settingsMainLabelFontSize, &settingsMainLabelLeft1, &settingsMainLabelLeft2, &fontSize14, &fontSize15,
            &fontSize18, &settingsMyAccountLeft, &settingsMyAccountTop, &settingsMyAccountGap, &settingsMyAccountHorGap,
            &settingsAccButtonSizes, &settingsMyRatingGap, &NEWIPAD_MULTIPLY, &ICON_SIZE_FACTOR, &SLIDER_AREA_WIDTH,
        };
        for (double* m : doubled)
            *m *= 2;
        // These two grow by more than twice; the display multiplier and the depths stay.
        toolsVerGap = 20;
        toolsLabelGap = 16;
    }
    // Must follow the doubling, or these values would be doubled as well. At 1024 by 600 the menu
    // becomes 600 / 12.8 = 46.875 high and the tool list 1024 / 11.13, about 92, wide.
    if (height < 650) {
        // Proportional to the screen, whatever the doubled set said; not rounded.
        toolsListHeight = height / 1.13;
        toolsListContentHeight = height / 1.21;
        MAIN_MENU_HEIGHT = height / 12.8;
        CANVAS_IMAGE_TOP_PADDING = height / 51.2;
        toolsListWidth = width / 11.13;
        toolsListContentWidth = width / 11.13;
        toolsListXPosition = width / 102.4;
        // Both sides come from the width, so a thumbnail stays square.
        THUMB_IMG_WIDTH = width / 14.62;
        THUMB_IMG_HEIGHT = width / 14.62;
        SLIDER_AREA_WIDTH = width / 1.692;
    }
}

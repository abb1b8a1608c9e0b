/*
 * The member initialisers hold the standard set, and the constructor scales or replaces some of
 * them once. Callers then read the public fields directly; no method here recalculates them, so a
 * later resize of the window keeps the same metrics. The static strings need no instance, and the
 * state names are the values that ZandrelPad::changeState compares and stores.
 */
#pragma once
// Shared constants and, as an instance (the application's gLength), the layout
// metrics of the screen: a standard set, a doubled set for screens wider than
// 1800 pixels, and values proportional to the screen for screens lower than 650.

#include <QString>

class PublicVarsList {
public:
    // States are told apart by comparing these texts. A new state also needs its entry in
    // pageViewOf and, if it has a tool panel, in createStatePanel and statePanel of ZandrelPad.
    static inline const QString MAIN_STATE_UPLOAD = QStringLiteral("Upload");
    static inline const QString MAIN_STATE_EDIT = QStringLiteral("Edit");
    static inline const QString MAIN_STATE_EFFECT = QStringLiteral("Effect");
    static inline const QString MAIN_STATE_FRAME = QStringLiteral("Frame");
    static inline const QString MAIN_STATE_SETTINGS = QStringLiteral("Settings");
    static inline const QString UPLOAD_COMPLATE_EVENT = QStringLiteral("upload_complate");
    static inline const QString UPLOAD_CANCEL_EVENT = QStringLiteral("upload_cancel");
    static constexpr double POPUP_MODAL_TRASNPARENCY = 0.7;

    PublicVarsList(double width, double height, const QString& platform);

    // The size given to the constructor. isWide() tests this width against the same limit as the
    // constructor, so the two limits must change together; a width of exactly 1800 still counts as
    // standard.
    double applicationWidth;
    double applicationHeight;

    // An upper limit: ZandrelPad::layoutChildren shortens the list when the window has less room
    // below the menu.
    double toolsListHeight = 678;
    double toolsListWidth = 92;
    double toolsListContentWidth = 92;
    double toolsListContentHeight = 630;
    double toolsListXPosition = 10;
    double MAIN_MENU_HEIGHT = 60;
    double THUMB_IMG_WIDTH = 70;
    double THUMB_IMG_HEIGHT = 70;
    double CANVAS_IMAGE_TOP_PADDING = 20;
    double getStartedButtonWidth = 230;
    double getStartedButtonHeight = 61;
    double yellowTextButtonFont = 18;
    double logoPadding = 18;
    double mainButtonsLeft = 150;
    double mainButtonsGap = 2;
    double mainButtonsWidth = 77;
    double mainButtonsFont = 12;
    double mainButtonsLightBottom = 43;
    double rightMenuHolderRight = 8;
    double rightMenuHolderGap = 2;
    double rightMenuButtonWidth = 64;
    double newPhotoCalloutButtonGap = 10;
    double newPhotoCalloutWidth = 188;
    double newPhotoCalloutHeight = 45;
    double newPhotoButtonRadius = 2;
    double newPhotoButtonFontSize = 16;
    double newPhotoButtonLabelLeft = 58;
    // Distance of the apply/history group from the right edge when its slide starts;
    // applyHistoryPanelRightStable is where the slide ends, so the group moves from 95 to 10 in
    // the standard set.
    double applyHistoryPanelRight = 95;
    double applyHistoryPanelRightStable = 10;
    double applyHistoryPanelTop = 28;
    double applyHistoryButtonGap = 20;
    double applyHistoryButtonWidth = 86;
    double applyHistoryButtonHeight = 70;
    double actionButtonRadius = 10;
    double actionButtonLabelGap = 6;
    double actionButtonLabelFont = 13;
    double actionButtonBorderWeight = 2;
    double saveOptionsGap = 10;
    double saveOptionsBorderWeight = 1;
    double undoBoxWidth = 95;
    double undoBoxHorGap = 15;
    double undoBoxVerGap = 10;
    double undoBoxImgHeight = 95;
    double undoBoxImgWidth = 85;
    double undoBoxLabelGap = 8;
    double undoBoxLabelFont = 12;
    double toolsLabelFont = 11;
    double toolsVerGap = 8;
    double toolsLabelGap = 5;
    double settingsLineSeperatorHeight = 2;
    double settingsLineSeperatorTop = 50;
    double settingsLineSeperatorLeft = 198;
    double settingsMainLabeltop = 23;
    double settingsMainLabelFontSize = 18;
    double settingsMainLabelLeft1 = 20;
    double settingsMainLabelLeft2 = 240;
    double fontSize14 = 14;
    double fontSize15 = 15;
    double fontSize18 = 18;
    double settingsMyAccountLeft = 235;
    double settingsMyAccountTop = 60;
    double settingsMyAccountGap = 40;
    double settingsMyAccountHorGap = 75;
    double settingsAccButtonSizes = 65;
    double settingsMyRatingGap = 10;
    double NEWIPAD_MULTIPLY = 1;
    // Stays 1 on wide screens, unlike NEWIPAD_MULTIPLY, so the 100 pixel allowance in
    // uploadDisplayWidth is not doubled.
    double NEWIPAD_MULTIPLY_DISPLAY = 1;
    double ICON_SIZE_FACTOR = 0.5;
    double APPLY_PANEL_DEPTH = 800;
    double POPUP_DEPTH = 803;
    double MAIN_MENU_DEPTH = 802;
    double SLIDER_AREA_WIDTH = 605;

    // Whether this is the doubled (high-density) set.
    bool isWide() const { return applicationWidth > 1800; }
};

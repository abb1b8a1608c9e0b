/*
 * Builds the top bar once, then moves and restyles it as the window, the language and the mode
 * change. One number, slideOffset_, holds the bar's vertical place; layoutBar() turns it and the
 * shared measures into geometry, so the slide, a resize and the opening of the photo drop-down all
 * go through that method. Mode buttons ask the application for a state and then show the state it
 * really has. Photo sources close the open panels first and start their road on the next frame. An
 * application-wide event filter closes the drop-downs on presses elsewhere.
 */
#include "app/MainMenu.h"

#include <cmath>

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/PublicVarsList.h"
#include "app/ZandrelPad.h"
#include "platform/PhotoLibrary.h"
#include "platform/Scheduler.h"
#include "sharing/FacebookPhotosPanel.h"
#include "sharing/SavePanel.h"
#include "skins/SvgPicture.h"

namespace {

QString picture(const char* name)
{
    // "exportIcon" becomes ":/mainmenu/exportIcon.svg".
    return QStringLiteral(":/mainmenu/%1.svg").arg(QLatin1String(name));
}

// The bar's background: its texture across the full width, and the shadow it casts.
class BarBackground : public QWidget {
public:
    BarBackground(double scale, QWidget* parent)
        : QWidget(parent)
        , scale_(scale)
    {
        setObjectName(QStringLiteral("topMenuBack"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // One tile is as high as the bar and 64 scaled units wide, 128 pixels at scale 2. It is
        // rendered again only when that size differs from the kept texture's.
        const QSize tile(int(64 * scale_), height());
        if (texture_.size() != tile)
            texture_ = skins::renderSvg(picture("TopMenuBackTex"), tile);
        p.drawTiledPixmap(rect(), QPixmap::fromImage(texture_));
    }

private:
    double scale_;
    QImage texture_;
};

// The look of the bar's drop-downs: a dark rounded panel holding a column of wide buttons.
void styleDropDown(QWidget* panel, const PublicVarsList& g)
{
    // The style sheet selects the panel by its object name, so the name must be set before this
    // call; the buttons must already be direct children to get their size.
    const double m = g.NEWIPAD_MULTIPLY;
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setStyleSheet(
        QStringLiteral("#%1 { background: #1e1e1e; border: 1px solid #555; border-radius: %2px; }"
                       "QPushButton { color: white; background: #3a3a3a; border: none; border-radius: %3px;"
                       " font-size: %4px; text-align: left; padding-left: %5px; }"
                       "QPushButton:pressed { background: #00B1D1; }")
            .arg(panel->objectName())
            .arg(int(g.newPhotoButtonRadius * 3))
            .arg(int(g.newPhotoButtonRadius))
            .arg(int(g.newPhotoButtonFontSize))
            .arg(int(10 * m)));
    const int gap = int(g.newPhotoCalloutButtonGap);
    if (QLayout* column = panel->layout()) {
        column->setContentsMargins(gap, gap, gap, gap);
        column->setSpacing(gap);
    }
    for (QPushButton* b : panel->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
        b->setFixedSize(int(g.newPhotoCalloutWidth), int(g.newPhotoCalloutHeight));
    // Takes the final size now, since layoutBar() uses the panel's width to place it.
    panel->adjustSize();
}

// Power easing of the slide-in: fast start, soft landing.
double easeOut(double t)
{
    // Maps 0 to 0 and 1 to 1; halfway in time, t = 0.5 gives 1 - 0.125 = 0.875 of the way.
    return 1 - std::pow(1 - t, 3);
}

} // namespace

MainMenu::MainMenu(ZandrelPad* app, QWidget* parent)
    : QWidget(parent)
    , app_(app)
{
    setObjectName(QStringLiteral("MainMenu"));
    // Comes before the connection and retranslate(), which use the buttons without checking them
    // for null.
    buildBar();
    // Every press anywhere in the application closes the drop-downs.
    qApp->installEventFilter(this);
    connect(app_, &ZandrelPad::stateChanged, this, &MainMenu::showModeSelection);
    retranslate();
    // Made after the window may already be on screen: shown with it either way.
    show();
}

MainMenu::~MainMenu() = default;

void MainMenu::buildBar()
{
    const PublicVarsList& g = *app_->gLength;
    const double m = g.NEWIPAD_MULTIPLY;

    // The shadow, logo, mode buttons and right-hand holder are children of this widget, so moving
    // it slides them all together.
    topMenuBack = new BarBackground(m, this);
    shadowBottom = new QWidget(topMenuBack);
    shadowBottom->setObjectName(QStringLiteral("shadowBottom"));
    // Lets presses on the shadow strip reach the buttons beneath it.
    shadowBottom->setAttribute(Qt::WA_TransparentForMouseEvents);
    shadowBottom->setStyleSheet(QStringLiteral(
        "background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgba(0,0,0,0), stop:1 rgba(0,0,0,150));"));

    logo = new QLabel(topMenuBack);
    logo->setObjectName(QStringLiteral("ZandrelLogo"));
    logo->setPixmap(QPixmap::fromImage(skins::renderSvg(picture("ZandrelLogo"), QSize(140, 32) * m)));
    logo->adjustSize();

    // The light under the chosen mode; the others keep a clear one, so that all labels stand level.
    const QString modeStyle = QStringLiteral(
        "QPushButton { color: #cfcfcf; background: transparent; border: none;"
        " border-bottom: %2px solid transparent; font-size: %1px; }"
        "QPushButton:checked { color: white; border-bottom-color: #00B1D1; }"
        "QPushButton:pressed { background: rgba(255,255,255,30); }")
                                  .arg(int(std::lround(g.mainButtonsFont)))
                                  .arg(int(std::lround(g.MAIN_MENU_HEIGHT - g.mainButtonsLightBottom)) / 4 + 1);
    // The state is captured by value, because the click handler outlives this call.
    auto mode = [&](const char* name, const QString& state) {
        auto* b = new QPushButton(topMenuBack);
        b->setObjectName(QLatin1String(name));
        b->setCheckable(true);
        b->setStyleSheet(modeStyle);
        connect(b, &QPushButton::clicked, this, [this, state] {
            app_->changeState(state);
            // A click toggles a checkable button by itself, so pressing the chosen mode would
            // clear its light. Setting all three from currentState puts that right, also when the
            // application did not take the requested state.
            showModeSelection(app_->currentState);
        });
        return b;
    };
    editButton = mode("editButton", PublicVarsList::MAIN_STATE_EDIT);
    effectsButton = mode("effectsButton", PublicVarsList::MAIN_STATE_EFFECT);
    framesButton = mode("framesButton", PublicVarsList::MAIN_STATE_FRAME);

    rightMenuHolder = new QWidget(topMenuBack);
    rightMenuHolder->setObjectName(QStringLiteral("rightMenuHolder"));
    auto* row = new QHBoxLayout(rightMenuHolder);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(int(g.rightMenuHolderGap));
    const QSize iconSize(int(30 * m), int(30 * m));
    auto right = [&](const char* name, const char* icon) {
        auto* b = new QPushButton(rightMenuHolder);
        b->setObjectName(QLatin1String(name));
        b->setFixedSize(int(g.rightMenuButtonWidth), int(g.MAIN_MENU_HEIGHT));
        b->setIcon(skins::svgIcon(picture(icon), iconSize));
        b->setIconSize(iconSize);
        b->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; }"
                                        "QPushButton:pressed { background: rgba(255,255,255,30); }"));
        // The layout places buttons in the order of the calls below, from left to right.
        row->addWidget(b);
        return b;
    };
    photosButton = right("photosButton", "newPhotoIcon");
    exportOpenButton = right("exportOpenButton", "exportIcon");
    rateButton = right("rateButton", "settingsIcon");
    rightMenuHolder->adjustSize();
    connect(photosButton, &QPushButton::clicked, this, &MainMenu::togglePhotosDropDown);
    connect(exportOpenButton, &QPushButton::clicked, this, &MainMenu::toggleExportDropDown);
    connect(rateButton, &QPushButton::clicked, this, [this] { app_->openSettingsPanel(); });

    // The drop-down lies over the canvas, so it is the application's child.
    photosDropDown = new QWidget(app_);
    photosDropDown->setObjectName(QStringLiteral("photosDropDown"));
    new QVBoxLayout(photosDropDown);
    const QSize sourceIcon(int(24 * m), int(24 * m));
    // Each source button carries its road as a member pointer and hands it to sourceButton(), so
    // closing the panels and waiting a frame are written once.
    auto source = [&](const char* name, const char* icon, void (MainMenu::*road)()) {
        auto* b = new QPushButton(photosDropDown);
        b->setObjectName(QLatin1String(name));
        b->setIcon(skins::svgIcon(picture(icon), sourceIcon));
        b->setIconSize(sourceIcon);
        connect(b, &QPushButton::clicked, this, [this, road] { sourceButton(road); });
        photosDropDown->layout()->addWidget(b);
        return b;
    };
    cameraRollGetBtn = source("cameraRollGetBtn", "photoLibraryIcon", &MainMenu::openCameraRoll);
    cameraGetBtn = source("cameraGetBtn", "cameraIcon", &MainMenu::openCamera);
    facebookGetBtn = source("facebookGetBtn", "facebookIcon", &MainMenu::openFacebookImport);
    styleDropDown(photosDropDown, g);
    // Hidden explicitly, or it would appear together with the application's window.
    photosDropDown->hide();
    // The application's export drop-down opens from the bar's export icon and looks the same.
    if (app_->exportButton)
        styleDropDown(app_->exportButton, g);

    // "StartBlank": the bar waits above the screen.
    slideOffset_ = -g.MAIN_MENU_HEIGHT;
    // Runs last because it places every control made above.
    layoutBar();
}

void MainMenu::layoutBar()
{
    const PublicVarsList& g = *app_->gLength;
    const int h = int(std::lround(g.MAIN_MENU_HEIGHT));
    // Only the bar's y follows slideOffset_; its children are placed relative to the bar and need
    // no offset.
    topMenuBack->setGeometry(0, int(std::lround(slideOffset_)), width(), h);
    const int shadow = int(4 * g.NEWIPAD_MULTIPLY);
    // The shadow lies inside the bar at its bottom: with a multiplier of 2 and a bar 88 high it is
    // 8 high and starts at 80.
    shadowBottom->setGeometry(0, h - shadow, width(), shadow);
    logo->move(int(g.logoPadding), (h - logo->height()) / 2);
    int x = int(g.mainButtonsLeft);
    for (QPushButton* b : {editButton, effectsButton, framesButton}) {
        b->setGeometry(x, 0, int(g.mainButtonsWidth), h);
        // With a left edge of 200, a width of 100 and a gap of 10, the buttons stand at 200, 310
        // and 420.
        x += int(g.mainButtonsWidth + g.mainButtonsGap);
    }
    rightMenuHolder->move(width() - rightMenuHolder->width() - int(g.rightMenuHolderRight), 0);

    // Under the photos button, its right edge at the button's.
    const QPoint below = photosButton->mapTo(app_, QPoint(photosButton->width(), photosButton->height()));
    // A button edge at 900 and a panel 240 wide give x = 660; the clamp keeps the panel's left
    // edge on screen when it is wider than the space. The y is the bar's resting height, whatever
    // the slide has reached.
    photosDropDown->move(std::max(0, below.x() - photosDropDown->width()), h);
}

void MainMenu::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutBar();
}

void MainMenu::retranslate()
{
    editButton->setText(qtTrId("mode_edit"));
    effectsButton->setText(qtTrId("mode_effect"));
    framesButton->setText(qtTrId("mode_frame"));
    photosButton->setToolTip(qtTrId("new_photo"));
    exportOpenButton->setToolTip(qtTrId("export"));
    rateButton->setToolTip(qtTrId("settings"));
    cameraRollGetBtn->setText(qtTrId("photo_library"));
    cameraGetBtn->setText(qtTrId("camera"));
    facebookGetBtn->setText(qtTrId("facebook_albums"));
}

void MainMenu::changeEvent(QEvent* event)
{
    // The test on editButton skips a language change that arrives before the bar is built.
    if (event->type() == QEvent::LanguageChange && editButton)
        retranslate();
    QWidget::changeEvent(event);
}

void MainMenu::showModeSelection(const QString& state)
{
    // setChecked does not emit clicked, so this cannot call changeState again. A state that
    // matches none of the three clears all the lights.
    editButton->setChecked(state == PublicVarsList::MAIN_STATE_EDIT);
    effectsButton->setChecked(state == PublicVarsList::MAIN_STATE_EFFECT);
    framesButton->setChecked(state == PublicVarsList::MAIN_STATE_FRAME);
}

void MainMenu::startSlideIn()
{
    // Set at the start of the move, so viewState() does not tell that the bar has arrived.
    viewState_ = QStringLiteral("EndAnimate");
    platform::Scheduler& clock = *app_->services().scheduler;
    const double from = slideOffset_;
    const std::int64_t started = clock.nowMs();
    QPointer<MainMenu> self(this);
    // Frames move the bar; the move ends on its own clock, exactly kSlideInMs after it began.
    const platform::Scheduler::FrameId frames = clock.everyFrame([self, &clock, from, started] {
        if (!self)
            return;
        // From -80, 150 ms gives t = 0.5 and an offset of -80 * 0.125 = -10. The upper limit stops
        // a late frame from carrying the bar past its place.
        const double t = std::min(1.0, double(clock.nowMs() - started) / kSlideInMs);
        self->slideOffset_ = from * (1 - easeOut(t));
        self->layoutBar();
    });
    clock.after(kSlideInMs, [self, &clock, frames] {
        // Stops the frames before the check on self, so that they end even when the menu is gone.
        clock.stopEveryFrame(frames);
        if (!self)
            return;
        // Sets the exact end position, whichever frame came last, so the handler below finds the
        // bar in place.
        self->slideOffset_ = 0;
        self->layoutBar();
        self->app_->topMenuEffectEndHandler();
    });
}

// ---- drop-downs

void MainMenu::openPhotoPickerOnStart()
{
    // Places the panel afresh before it is shown, then raise() puts it above its siblings.
    layoutBar();
    photosDropDown->show();
    photosDropDown->raise();
}

void MainMenu::togglePhotosDropDown()
{
    // Visibility is read before closeAllPanels(), which hides this panel too; read afterwards, a
    // second click would open it again.
    if (photosDropDown->isVisible()) {
        photosDropDown->hide();
        return;
    }
    closeAllPanels();
    openPhotoPickerOnStart();
}

void MainMenu::toggleExportDropDown()
{
    QWidget* exports = app_->exportButton;
    // The application may have no export panel, in which case the button does nothing.
    if (!exports)
        return;
    if (exports->isVisible()) {
        exports->hide();
        return;
    }
    closeAllPanels();
    exports->show();
    exports->raise();
}

void MainMenu::closeAllPanels()
{
    photosDropDown->hide();
    if (app_->exportButton)
        app_->exportButton->hide();
    if (app_->calloutUpload)
        app_->calloutUpload->hide();
}

bool MainMenu::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sees the events of the whole application and only watches: it returns false on
    // every path, so a press still reaches its target.
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::TouchBegin)
        return false;
    auto* w = qobject_cast<QWidget*>(watched);
    // Objects that are not widgets are skipped, and so are presses in other windows: isAncestorOf
    // stops at a window's edge, which leaves a pop-up such as the history list out.
    if (!w || (w != app_ && !app_->isAncestorOf(w)))
        return false;
    // Presses inside a drop-down or on the buttons that open one are theirs to handle.
    for (QWidget* own : {photosDropDown, app_->exportButton, app_->calloutUpload, static_cast<QWidget*>(photosButton),
                         static_cast<QWidget*>(exportOpenButton)})
        if (own && (own == w || own->isAncestorOf(w)))
            return false;
    closeAllPanels();
    return false;
}

void MainMenu::sourceButton(void (MainMenu::*road)())
{
    // The order matters: the panels are closed now and the road starts a frame later, so it does
    // not run inside the button's click handler.
    closeAllPanels();
    app_->closeLoginPanel();
    app_->closeSettingsPanel();
    deferred(road);
}

void MainMenu::deferred(void (MainMenu::*step)())
{
    // If the menu is destroyed before the next frame, the step is dropped.
    QPointer<MainMenu> self(this);
    app_->services().scheduler->nextFrame([self, step] {
        if (self)
            (self.data()->*step)();
    });
}

void MainMenu::closeFacebookPhotosPanel()
{
    // The guarded pointer is null once the panel is destroyed, and the cast of null gives null, so
    // calling this with no panel open does nothing.
    if (auto* panel = qobject_cast<FacebookPhotosPanel*>(facebookPhotosPanel.data()))
        panel->thisCloser();
    // Cleared at once, so the field reads as closed even if the panel object lives a little
    // longer.
    facebookPhotosPanel = nullptr;
}

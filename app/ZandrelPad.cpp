/*
 * The main widget: it owns the views and services, holds the current state and moves between
 * states. start() runs three stages in order: the metrics and the launch invocation, then the
 * views, then stacking, stored data and analytics. After that, state changes pass through
 * changeState, which closes pop-ups, swaps the tool panel, announces the new state and cleans up
 * the canvas later. Geometry is set in layoutChildren, which is called again whenever a size,
 * panel or slide offset changes. Timed work runs through the platform scheduler.
 */
#include "app/ZandrelPad.h"

#include <cmath>

#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/GATracker.h"
#include "app/History.h"
#include "app/HistoryButton.h"
#include "app/MainMenu.h"
#include "app/MessageAlert.h"
#include "app/ProgressPanel.h"
#include "app/SettingsPanel.h"
#include "app/SharedPath.h"
#include "app/helpPanel.h"
#include "app/ratePanel.h"
#include "canvas/editTools.h"
#include "canvas/imageCanvas.h"
#include "effects/effectTools.h"
#include "frames/framesTools.h"
#include "import/Upload.h"
#include "platform/Device.h"
#include "platform/LocalStore.h"
#include "platform/Scheduler.h"
#include "platform/SecretStore.h"
#include "sharing/FacebookNative.h"
#include "sharing/FeedGetAndPost.h"
#include "sharing/ZDLoginPanel.h"

namespace {
// Set by the constructor and cleared by the destructor of the same object; null outside that time.
ZandrelPad* theInstance = nullptr;

// The page view each state sends when it is entered.
QString pageViewOf(const QString& state)
{
    if (state == PublicVarsList::MAIN_STATE_UPLOAD) return QStringLiteral("UPLOAD");
    if (state == PublicVarsList::MAIN_STATE_EDIT) return QStringLiteral("EDIT");
    if (state == PublicVarsList::MAIN_STATE_EFFECT) return QStringLiteral("EFFECTS");
    if (state == PublicVarsList::MAIN_STATE_FRAME) return QStringLiteral("FRAMES");
    if (state == PublicVarsList::MAIN_STATE_SETTINGS) return QStringLiteral("SETTINGS");
    return {};
}
} // namespace

ZandrelPad* ZandrelPad::instance()
{
    return theInstance;
}

ZandrelPad::ZandrelPad(const platform::Platform& platform, QWidget* parent)
    : QWidget(parent)
    , platform_(platform)
{
    // Set before the owned objects are made, so instance() already answers while their
    // constructors run.
    theInstance = this;
    setObjectName(QStringLiteral("ZandrelPad"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    // The widget needs keyboard focus for keyPressEvent to receive the back and escape keys.
    setFocusPolicy(Qt::StrongFocus);

    // The owned objects, in this order, before any start-up handler runs.
    upload = std::make_unique<Upload>(this);
    history = std::make_unique<History>();
    zdFeeds = std::make_unique<FeedGetAndPost>(this);
    _facebookNative = std::make_unique<FacebookNative>(this);
}

ZandrelPad::~ZandrelPad()
{
    // The panels reach back into the application (its scheduler, metrics and history) while
    // they close, so they go while it is still whole rather than after its members, from
    // QWidget's destructor.
    // One at a time: a panel may take others with it.
    while (QWidget* panel = findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        delete panel;
    // If another instance has been created since, the pointer is its own and must stay.
    if (theInstance == this)
        theInstance = nullptr;
}

// The order matters: createChildren reads the metrics that preinitialize makes, and
// creationComplete raises and measures the views that createChildren makes.
void ZandrelPad::start()
{
    preinitialize();
    createChildren();
    creationComplete();
}

void ZandrelPad::preinitialize()
{
    width_ = QWidget::width();
    height_ = QWidget::height();
    // Without a usable widget size, the screen resolution decides which set of metrics is chosen.
    if (width_ <= 0 || height_ <= 0) {
        const QSize screen = platform_.device->screenResolution();
        width_ = screen.width();
        height_ = screen.height();
    }
    if (platform_.device->platformVersion().contains(QLatin1String("IOS"))) {
        appName = QStringLiteral("iPad");
    } else {
        appName = QStringLiteral("AndroidPad");
        // Later invocations arrive through this handler, which is registered in this branch and
        // not on iOS.
        platform_.device->onInvoke([this](const QStringList& args) { onInvoke(args); });
        // The launch itself is the first invocation.
        const QStringList launch = platform_.device->invocationArguments();
        // The top bar does not exist yet, so a path accepted here is just stored; createChildren
        // runs it through mainMenu->afterCommitProperties().
        if (!launch.isEmpty())
            onInvoke(launch);
    }
    gLength = std::make_unique<PublicVarsList>(width_, height_, appName);
}

// Children stack in the order of their creation, so the canvas comes first and lies beneath the
// views made after it. Each tool panel is made later, when its state is first entered.
void ZandrelPad::createChildren()
{
    const PublicVarsList& g = *gLength;

    ImageCanvas = new imageCanvas(this, this);

    applyHistory = new QWidget(this);
    applyHistory->setObjectName(QStringLiteral("applyHistory"));
    auto* group = new QVBoxLayout(applyHistory);
    group->setContentsMargins(0, 0, 0, 0);
    group->setSpacing(int(g.applyHistoryButtonGap));
    applyButton = new QPushButton(applyHistory);
    applyButton->setObjectName(QStringLiteral("applyButton"));
    historyButton = new HistoryButton(this, applyHistory);
    // Dark buttons in the bar's look, their text sized with the metrics so that they read the
    // same on a doubled screen.
    applyHistory->setStyleSheet(
        QStringLiteral("QPushButton, QToolButton { color: white; background: #2a2a2a;"
                       " border: %1px solid #555; border-radius: %2px; font-size: %3px; }"
                       "QPushButton:pressed, QToolButton:pressed { background: #00B1D1; }")
            .arg(std::max(1, int(g.actionButtonBorderWeight)))
            .arg(int(g.actionButtonRadius))
            .arg(int(g.actionButtonLabelFont)));
    for (QWidget* b : {static_cast<QWidget*>(applyButton), static_cast<QWidget*>(historyButton)}) {
        b->setFixedSize(int(g.applyHistoryButtonWidth), int(g.applyHistoryButtonHeight));
        group->addWidget(b);
    }
    group->addStretch();
    applyHistory->setFixedWidth(int(g.applyHistoryButtonWidth));
    applyHistory->hide();
    connect(applyButton, &QPushButton::clicked, this, [this] { applyImage(); });

    exportButton = new QWidget(this);
    exportButton->setObjectName(QStringLiteral("exportButton"));
    auto* exportLayout = new QVBoxLayout(exportButton);
    exportLayout->setContentsMargins(0, 0, 0, 0);
    cameraRollSaveBtn = new QPushButton(exportButton);
    zandrelSaveBtn = new QPushButton(exportButton);
    facebookSaveBtn = new QPushButton(exportButton);
    const std::pair<QPushButton*, QString> exports[] = {
        {cameraRollSaveBtn, QStringLiteral("device")},
        {zandrelSaveBtn, QStringLiteral("zandrel")},
        {facebookSaveBtn, QStringLiteral("facebook")},
    };
    for (const auto& [button, road] : exports) {
        exportLayout->addWidget(button);
        // `road` is copied into the lambda because the array is gone by the time a button is
        // clicked. mainMenu is read at the click, so it may be created further down.
        connect(button, &QPushButton::clicked, this, [this, road = road] {
            mainMenu->closeAllPanels();
            mainMenu->controlSavedToApplyed(road);
        });
    }
    exportButton->hide();

    calloutUpload = new QWidget(this);
    calloutUpload->hide();

    _settingsPanel = new SettingsPanel(this, this);
    _settingsPanel->hide();
    _loginPanel = new ZDLoginPanel(this, this);
    _loginPanel->hide();
    // This connection lasts for the whole run, unlike the pair that loginPanelListener adds for
    // one opening.
    connect(_loginPanel, &ZDLoginPanel::closeLoginPanel, this, [this] { closeLoginPanel(); });
    _progressPanel = new ProgressPanel(*platform_.scheduler, g.NEWIPAD_MULTIPLY, this);

    // The top bar comes last among the always-present views: creating it runs a
    // pending start action, which needs the rest to exist.
    mainMenu = new MainMenu(this, this);
    mainMenu->afterCommitProperties();
    mainMenu->startSlideIn();

    // The buttons were made without text. They get it before the layout, because the size of the
    // export group follows from its labels.
    retranslate();
    layoutChildren();
}

void ZandrelPad::creationComplete()
{
    // The overlay, the login panel and the settings panel are pop-ups: above everything.
    _settingsPanel->raise();
    // Each raise puts its panel above the earlier ones, so the progress overlay ends on top of
    // both other panels.
    _loginPanel->raise();
    _progressPanel->raise();

    refreshStage();
    zdFeeds->getSharedObject();
    getZdSharedObj();

    const PublicVarsList& g = *gLength;
    // The width left for the photo, rounded to the nearest whole number by adding 0.5 before
    // floor. On a 1024 by 768 screen: 1024 - (92 + 10 + 86 + 95 + 100) = 641.
    uploadDisplayWidth = std::floor(width_ - (g.toolsListWidth + g.toolsListXPosition + applyHistory->width()
                                              + g.applyHistoryPanelRight + 100 * g.NEWIPAD_MULTIPLY_DISPLAY)
                                    + 0.5);

    platform_.scheduler->nextFrame([this] { startAnalytics(); });
}

// Enters the edit state, slides the apply/history group into place and then opens either the help
// panel or the photo picker. Both of those wait 700 ms, so they follow the 300 ms slide.
void ZandrelPad::topMenuEffectEndHandler()
{
    changeState(PublicVarsList::MAIN_STATE_EDIT);

    applyHistoryVisibility = true;
    applyHistoryRight_ = gLength->applyHistoryPanelRight;
    applyHistory->show();
    layoutChildren();
    // The group slides in from its start offset to its resting offset.
    const double from = gLength->applyHistoryPanelRight;
    const double to = gLength->applyHistoryPanelRightStable;
    const std::int64_t started = platform_.scheduler->nowMs();
    constexpr int kMoveMs = 300;
    // The callback needs its own id to stop itself, but everyFrame returns the id after the
    // callback has been built. The shared pointer lets the value be filled in afterwards.
    auto id = std::make_shared<platform::Scheduler::FrameId>(0);
    *id = platform_.scheduler->everyFrame([this, id, from, to, started] {
        // Progress comes from elapsed time, not from a count of frames, and is capped at 1 so a
        // late frame cannot overshoot. From 95 to 10, 150 ms gives t = 0.5 and an offset of 52.5.
        const double t = std::min(1.0, double(platform_.scheduler->nowMs() - started) / kMoveMs);
        applyHistoryRight_ = from + (to - from) * t;
        if (t >= 1.0) {
            applyHistoryRight_ = to;
            platform_.scheduler->stopEveryFrame(*id);
        }
        layoutChildren();
    });

    if (!firstCame) {
        platform_.scheduler->after(700, [this] { openHelpPanel(); });
        setFirstOpened();
    } else {
        platform_.scheduler->after(700, [this] { mainMenu->openPhotoPickerOnStart(); });
    }
}

// Taken by value: the back key passes _oldState, which this overwrites.
void ZandrelPad::changeState(QString state)
{
    // The bool argument tells closeSettingsPanel to hide the panel without changing state itself,
    // which would call back into this method.
    if (state != PublicVarsList::MAIN_STATE_SETTINGS)
        closeSettingsPanel(true);
    closeLoginPanel();
    // Entering the current state again still closes the pop-ups above, but sends no page view,
    // emits no signal and leaves _oldState alone.
    if (state == currentState)
        return;
    _oldState = currentState;
    currentState = state;
    // The panel of the new state exists and is laid out before stateChanged reaches its listeners.
    showStatePanel();
    GaTackerPageView(pageViewOf(state));
    emit stateChanged(state);

    // Decided now, run later: a preview pending at the change is thrown away.
    const bool pending = previewPending();
    platform_.scheduler->after(500, [this, pending] {
        if (pending)
            discartImage();
        else
            closeCanvasSlide();
    });
}

// Makes the tool panel of a state on first entry. Returns null when the panel already exists or
// the state has none, so use statePanel to find an existing one.
QWidget* ZandrelPad::createStatePanel(const QString& state)
{
    QWidget* panel = nullptr;
    if (state == PublicVarsList::MAIN_STATE_EDIT && !editMenu)
        panel = editMenu = new editTools(this, this);
    else if (state == PublicVarsList::MAIN_STATE_EFFECT && !effectMenu)
        panel = effectMenu = new effectTools(this, this);
    else if (state == PublicVarsList::MAIN_STATE_FRAME && !frameMenu)
        panel = frameMenu = new framesTools(this, this);
    if (panel) {
        // Directly after the canvas in the child order: above the photo, below the rest.
        const QObjectList& kids = children();
        const int at = kids.indexOf(ImageCanvas);
        for (int i = at + 1; i < kids.size(); ++i) {
            if (auto* w = qobject_cast<QWidget*>(kids[i]); w && w != panel) {
                panel->stackUnder(w);
                break;
            }
        }
    }
    return panel;
}

// Upload and Settings have no tool panel; null makes showStatePanel hide all three.
QWidget* ZandrelPad::statePanel(const QString& state) const
{
    if (state == PublicVarsList::MAIN_STATE_EDIT) return editMenu;
    if (state == PublicVarsList::MAIN_STATE_EFFECT) return effectMenu;
    if (state == PublicVarsList::MAIN_STATE_FRAME) return frameMenu;
    return nullptr;
}

void ZandrelPad::showStatePanel()
{
    // Creation must come before the lookup, or the first entry into a state would show nothing.
    createStatePanel(currentState);
    QWidget* shown = statePanel(currentState);
    for (QWidget* p : {static_cast<QWidget*>(editMenu), static_cast<QWidget*>(effectMenu),
                       static_cast<QWidget*>(frameMenu)}) {
        if (p)
            p->setVisible(p == shown);
    }
    layoutChildren();
}

void ZandrelPad::openSettingsPanel()
{
    // Comes before show(), as it records the state to return to in _oldState.
    changeState(PublicVarsList::MAIN_STATE_SETTINGS);
    _settingsPanel->show();
    _settingsPanel->raise();
    layoutChildren();
}

// The type of the argument decides, not its value: any bool just hides the panel, anything else
// first returns to the previous state. In that case changeState calls back here with true and
// hides the panel, and the final hide() changes nothing.
void ZandrelPad::closeSettingsPanel(const QVariant& arg)
{
    if (!_settingsPanel || !_settingsPanel->isVisible())
        return;
    if (arg.typeId() != QMetaType::Bool)
        changeState(_oldState);
    _settingsPanel->hide();
}

// Adds listeners for one opening of the login panel; whichever signal comes first removes both.
// The panel itself opens on the next frame.
void ZandrelPad::loginPanelListener()
{
    loginCloseConnection_ = connect(_loginPanel, &ZDLoginPanel::closeLoginPanel, this, [this] { loginPanelRemoveListener(); });
    loginOkConnection_ = connect(_loginPanel, &ZDLoginPanel::loginok, this, [this] { loginPanelRemoveListener(); });
    platform_.scheduler->nextFrame([this] { openLoginPanel(); });
}

void ZandrelPad::loginPanelRemoveListener(const QVariant& arg)
{
    if (_loginPanel) {
        // Disconnecting a handle that is empty or already disconnected just returns false, so
        // closing works without a prior loginPanelListener call.
        disconnect(loginCloseConnection_);
        disconnect(loginOkConnection_);
    }
    // A bool argument means the caller closes the panel itself. Without this test, closeLoginPanel
    // and this method would call each other without end.
    if (arg.typeId() != QMetaType::Bool)
        closeLoginPanel();
}

void ZandrelPad::openLoginPanel()
{
    GaTackerPageView(QStringLiteral("REGISTER"));
    _loginPanel->show();
    _loginPanel->raise();
    layoutChildren();
}

void ZandrelPad::closeLoginPanel(const QVariant&)
{
    loginPanelRemoveListener(true);
    if (_loginPanel)
        _loginPanel->hide();
}

void ZandrelPad::openFacebookLoginPanel()
{
    _facebookNative->init(appName == QLatin1String("iPad") ? QStringLiteral("IOS") : QStringLiteral("Android"));
}

// Creates a new panel on each call, as a child of the application, and centres it by the size it
// has after construction: a panel 600 wide in a window of 1024 starts at x = 212.
template <typename Panel>
static Panel* openPopup(ZandrelPad* app)
{
    auto* panel = new Panel(app, app);
    panel->move((app->QWidget::width() - panel->width()) / 2, (app->QWidget::height() - panel->height()) / 2);
    panel->show();
    panel->raise();
    return panel;
}

void ZandrelPad::openHelpPanel()
{
    _helpPanel = openPopup<helpPanel>(this);
}

void ZandrelPad::openRatePanel()
{
    _ratePanel = openPopup<ratePanel>(this);
}

// Handles one back step per press and returns whether the key was used. The order of the tests is
// the priority: pop-ups close first, then the settings, and a change of state or the exit comes
// last.
bool ZandrelPad::keyDown(int key)
{
    if (key != Qt::Key_Escape && key != Qt::Key_Back)
        return false;
    if (_ratePanel) {
        _ratePanel->closeIt();
    } else if (_loginPanel->isVisible()) {
        closeLoginPanel();
    } else if (_helpPanel) {
        _helpPanel->closeIt();
    } else if (mainMenu->facebookPhotosPanel) {
        mainMenu->closeFacebookPhotosPanel();
    } else if (_settingsPanel->isVisible()) {
        _settingsPanel->saveToSettings();
    } else if (currentState == PublicVarsList::MAIN_STATE_UPLOAD) {
        applicationExit_();
    } else {
        // changeState stores the state being left in _oldState, so there is no deeper history:
        // after Edit then Effect, repeated presses alternate between the two.
        changeState(_oldState);
    }
    return true;
}

void ZandrelPad::keyPressEvent(QKeyEvent* event)
{
    if (keyDown(event->key()))
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

void ZandrelPad::applicationExit_()
{
    // Set before quit(), so code that runs during the shutdown can already see it.
    exiting_ = true;
    platform_.device->quit();
}

// Serves both the launch arguments and later invocations. It reads just the first argument and
// ignores anything that does not yield an openable path.
void ZandrelPad::onInvoke(const QStringList& arguments)
{
    if (arguments.isEmpty())
        return;
    const QString path = sharedpath::parseInvocation(arguments.first());
    if (path.isEmpty())
        return;
    // Another app chose this file: open it only when it is a readable file of its own.
    if (!sharedpath::isOpenable(path, dataFolder()))
        return;
    // There is one slot, so a newer path replaces one still waiting. Before the top bar exists the
    // action stays here until createChildren runs it.
    beforeCreatedStartedObject = StartAction{QStringLiteral("startSharedPathToEdit"), path};
    if (mainMenu)
        mainMenu->afterCommitProperties();
}

QString ZandrelPad::dataFolder() const
{
    return platform_.dataFolder.isEmpty() ? sharedpath::appDataFolder() : platform_.dataFolder;
}

void ZandrelPad::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutChildren();
}

void ZandrelPad::layoutChildren()
{
    // Resize events can arrive before start() has made the metrics and views. The top bar is
    // created last of the views placed here without a null test, so its presence means they exist
    // too.
    if (!gLength || !mainMenu)
        return;
    const PublicVarsList& g = *gLength;
    const int w = QWidget::width();
    const int h = QWidget::height();
    const int menuH = int(std::lround(g.MAIN_MENU_HEIGHT));
    mainMenu->setGeometry(0, 0, w, menuH);

    const int listX = int(std::lround(g.toolsListXPosition));
    const int listW = int(std::lround(g.toolsListWidth));
    const int listTop = menuH + int(std::lround(g.CANVAS_IMAGE_TOP_PADDING));
    // Cut to the space below the menu: with the standard metrics and a height of 700, the list
    // starts at 80 and gets 620 instead of 678.
    const int listH = std::min(int(std::lround(g.toolsListHeight)), h - listTop);
    for (QWidget* p : {static_cast<QWidget*>(editMenu), static_cast<QWidget*>(effectMenu),
                       static_cast<QWidget*>(frameMenu)})
        if (p)
            p->setGeometry(listX, listTop, listW, listH);

    const int groupW = applyHistory->width();
    // Uses the moving offset, so this position changes during the slide: at a width of 1024 it
    // goes from 843 to 928.
    const int groupX = w - groupW - int(std::lround(applyHistoryRight_));
    const int groupY = menuH + int(std::lround(g.applyHistoryPanelTop));
    applyHistory->setGeometry(groupX, groupY, groupW, h - groupY);

    // The photo area lies between the tool list and the apply/history group.
    const int canvasX = listX + listW;
    // Uses the resting offset, not the moving one, so the photo area keeps its size while the
    // group slides.
    const int canvasRight = w - groupW - int(std::lround(g.applyHistoryPanelRightStable));
    // At least one pixel each way, so a very small window does not produce a negative size.
    ImageCanvas->setGeometry(canvasX, menuH, std::max(1, canvasRight - canvasX), std::max(1, h - menuH));

    // The labels change with the language, so the size is fitted again before the right edge is
    // aligned.
    exportButton->adjustSize();
    exportButton->move(w - exportButton->width() - int(g.rightMenuHolderRight), menuH);

    // These panels cover the photo area and leave the top bar and the tool list uncovered.
    for (QWidget* p : {static_cast<QWidget*>(_settingsPanel), static_cast<QWidget*>(_loginPanel)})
        p->setGeometry(canvasX, menuH, std::max(1, canvasRight - canvasX), std::max(1, h - menuH));
    _progressPanel->setGeometry(0, 0, w, h);
}

void ZandrelPad::retranslate()
{
    applyButton->setText(qtTrId("apply"));
    historyButton->setText(qtTrId("history"));
    cameraRollSaveBtn->setText(qtTrId("save_to_device"));
    zandrelSaveBtn->setText(qtTrId("save_to_zandrel"));
    facebookSaveBtn->setText(qtTrId("share_on_facebook"));
}

void ZandrelPad::changeEvent(QEvent* event)
{
    // Change events also arrive before createChildren, for instance from setPalette in the
    // constructor, so the buttons must exist before their texts are set.
    if (event->type() == QEvent::LanguageChange && applyButton)
        retranslate();
    QWidget::changeEvent(event);
}

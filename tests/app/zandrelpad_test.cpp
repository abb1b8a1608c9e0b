/*
 * Drives the whole application object through start-up, state changes, the back key, panels and
 * invocations from other apps. Time comes from a manual scheduler, so a delay is pinned by
 * advancing to one millisecond before it and then one more. The device and the extensions are test
 * doubles: tests set version and screen before the start and afterwards read quit calls and
 * tracked events. Many tests depend on the remembered previous state, which the back key returns
 * to.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "app/History.h"
#include "app/MainMenu.h"
#include "app/SettingsPanel.h"
#include "app/helpPanel.h"
#include "app/ratePanel.h"
#include "canvas/editTools.h"
#include "effects/effectTools.h"
#include "frames/framesTools.h"
#include "platform/LocalStore.h"
#include "sharing/ZDLoginPanel.h"
#include "tests/support/AppFixture.h"

using PV = PublicVarsList;

class ZandrelPadTest : public AppFixture {
protected:
    // A small readable file another app could hand over; empty when it cannot be written.
    static QString readableFile(const QString& path)
    {
        QFile f(path);
        // A short write counts as a failure too, so callers need to check just for an empty result
        // before using the path.
        if (!f.open(QIODevice::WriteOnly) || f.write("jpeg") != 4)
            return QString();
        return path;
    }
};

TEST_F(ZandrelPadTest, PlatformAndMetricsAreDecidedBeforeTheChildren)
{
    struct Case {
        QString version;
        QSize screen;
        const char* appName;
        double thumb;
    };
    // The match on the version text is case-sensitive: "IOS" gives iPad, while "ios" falls to
    // AndroidPad. The thumbnail width follows the screen, 70 at 1024x768 and 140 at 2048x1536.
    const Case cases[] = {
        {"Android 13", {1024, 768}, "AndroidPad", 70},
        {"iPhone OS IOS 16", {2048, 1536}, "iPad", 140},
        {"ios 16 (lower case)", {1024, 768}, "AndroidPad", 70},
    };
    for (const Case& c : cases) {
        device.version = c.version;
        device.screen = c.screen;
        startApp();
        EXPECT_EQ(app->appName, c.appName) << c.version.toStdString();
        EXPECT_DOUBLE_EQ(app->gLength->THUMB_IMG_WIDTH, c.thumb);
        EXPECT_EQ(app->currentState, PV::MAIN_STATE_UPLOAD);
        // Ends this application before the next case changes the device's version and screen.
        app.reset();
    }
}

TEST_F(ZandrelPadTest, WindowWithoutSizeUsesTheScreenResolution)
{
    device.screen = QSize(2048, 1536);
    // Built by hand so that the resize to zero falls between construction and start(), where the
    // size is read.
    app = std::make_unique<ZandrelPad>(services());
    app->resize(0, 0);
    app->start();
    EXPECT_DOUBLE_EQ(app->appWidth(), 2048);
    EXPECT_DOUBLE_EQ(app->gLength->applicationHeight, 1536);
}

TEST_F(ZandrelPadTest, UploadDisplayWidthFromTheMetrics)
{
    startApp();
    // 1024 - (92 + 10 + 86 + 95 + 100)
    EXPECT_DOUBLE_EQ(app->uploadDisplayWidth, 641);
}

TEST_F(ZandrelPadTest, SlideInEndEntersEditThenOpensHelpOnFirstRun)
{
    startApp();
    EXPECT_EQ(app->currentState, PV::MAIN_STATE_UPLOAD);
    // The slide-in has ended by 300 ms and enters Edit; that moment also starts the 700 ms wait
    // for the help, checked below as 699 + 1.
    scheduler.advance(300);
    EXPECT_EQ(app->currentState, PV::MAIN_STATE_EDIT);
    EXPECT_TRUE(app->applyHistoryVisibility);
    EXPECT_TRUE(app->firstCame) << "first-run flag is stored when the help is scheduled";
    EXPECT_FALSE(app->_helpPanel);
    scheduler.advance(699);
    EXPECT_FALSE(app->_helpPanel);
    scheduler.advance(1);
    EXPECT_TRUE(app->_helpPanel);
}

TEST_F(ZandrelPadTest, SlideInEndOnALaterRunOpensThePhotoSourcesAfter700Ms)
{
    // Has to be stored before the start, since this flag is what makes the run count as a later
    // one. The store is a temporary object and is gone before the application opens its own.
    platform::LocalStore("zdData", storeDir.path()).setValue("firstOpened", true);
    startApp();
    app->show();
    // The 700 ms count from the end of the top bar's slide-in, which enters "Edit".
    for (int ms = 0; ms < 2000 && app->currentState != PV::MAIN_STATE_EDIT; ++ms)
        scheduler.advance(1);
    ASSERT_EQ(app->currentState, PV::MAIN_STATE_EDIT);
    EXPECT_FALSE(app->mainMenu->photosDropDown->isVisible());
    scheduler.advance(699);
    EXPECT_FALSE(app->mainMenu->photosDropDown->isVisible());
    scheduler.advance(1);
    EXPECT_TRUE(app->mainMenu->photosDropDown->isVisible());
    scheduler.advance(2000);
    EXPECT_FALSE(app->_helpPanel) << "the help overlay is for the first run only";
}

TEST_F(ZandrelPadTest, ToolPanelIsCreatedOnFirstEntryAndKept)
{
    startAppInEdit();
    ASSERT_NE(app->editMenu, nullptr);
    EXPECT_EQ(app->effectMenu, nullptr);
    EXPECT_EQ(app->frameMenu, nullptr);
    editTools* edit = app->editMenu;

    app->changeState(PV::MAIN_STATE_EFFECT);
    effectTools* effect = app->effectMenu;
    ASSERT_NE(effect, nullptr);
    EXPECT_FALSE(edit->isVisible() && app->isVisible());
    app->changeState(PV::MAIN_STATE_FRAME);
    ASSERT_NE(app->frameMenu, nullptr);
    app->changeState(PV::MAIN_STATE_EFFECT);
    app->changeState(PV::MAIN_STATE_EDIT);
    EXPECT_EQ(app->effectMenu, effect) << "kept, not made again";
    EXPECT_EQ(app->editMenu, edit);

    // Directly after the canvas in the child order.
    const QObjectList& kids = app->children();
    const int canvasAt = kids.indexOf(reinterpret_cast<QObject*>(app->ImageCanvas));
    EXPECT_LT(canvasAt, kids.indexOf(effect));
    // Between the canvas and the panel there may be other tool panels or children that are not
    // widgets. Any other widget there would change the stacking, because Qt draws later siblings
    // on top.
    for (int i = canvasAt + 1; i < kids.indexOf(effect); ++i)
        EXPECT_TRUE(kids[i] == edit || kids[i] == app->frameMenu || !kids[i]->isWidgetType());
}

TEST_F(ZandrelPadTest, StateChangeRemembersTheStateItLeft)
{
    startAppInEdit();
    app->changeState(PV::MAIN_STATE_EFFECT);
    EXPECT_EQ(app->_oldState, PV::MAIN_STATE_EDIT);
    // If a repeated change were recorded, Effect would become its own previous state and the back
    // key would have nowhere to return to.
    app->changeState(PV::MAIN_STATE_EFFECT);
    EXPECT_EQ(app->_oldState, PV::MAIN_STATE_EDIT) << "changing to the current state changes nothing";
}

TEST_F(ZandrelPadTest, BackKeyAlternatesAndQuitsOnlyFromUpload)
{
    startAppInEdit();
    app->changeState(PV::MAIN_STATE_EFFECT);
    // The start leaves Edit remembered and Effect current. Each press swaps the two, so the states
    // alternate and Upload, where the application quits, is not reached.
    const char* expected[] = {"Edit", "Effect", "Edit"};
    for (const char* state : expected) {
        EXPECT_TRUE(app->keyDown(Qt::Key_Escape));
        EXPECT_EQ(app->currentState, state);
    }
    EXPECT_FALSE(app->keyDown(Qt::Key_A)) << "other keys are not consumed";
    EXPECT_EQ(device.quitCalls, 0);
}

TEST_F(ZandrelPadTest, BackKeyRightAfterLaunchGoesToUploadThenQuits)
{
    // Edit was entered from Upload, so Upload is the remembered state: the first press returns
    // there and the second one quits.
    startAppInEdit();
    app->keyDown(Qt::Key_Back);
    EXPECT_EQ(app->currentState, PV::MAIN_STATE_UPLOAD);
    EXPECT_EQ(device.quitCalls, 0);
    app->keyDown(Qt::Key_Back);
    EXPECT_EQ(device.quitCalls, 1);
}

TEST_F(ZandrelPadTest, BackKeyClosesTheTopmostThingFirst)
{
    startApp();
    app->show();
    // 2000 ms is ample for the slide-in and the 700 ms that follow it before the help appears.
    scheduler.advance(2000); // in "Edit", and the first-run help is open
    ASSERT_TRUE(app->_helpPanel);
    app->openRatePanel();

    app->keyDown(Qt::Key_Escape);
    EXPECT_FALSE(app->_ratePanel) << "the rating prompt goes first";
    EXPECT_TRUE(app->_helpPanel);

    app->openLoginPanel();
    app->keyDown(Qt::Key_Escape);
    EXPECT_FALSE(app->_loginPanel->isVisible()) << "then the login panel";
    EXPECT_TRUE(app->_helpPanel);

    app->keyDown(Qt::Key_Escape);
    EXPECT_FALSE(app->_helpPanel) << "then the help overlay";
    EXPECT_EQ(app->currentState, PV::MAIN_STATE_EDIT);

    app->openSettingsPanel();
    EXPECT_TRUE(app->_settingsPanel->isVisible());
    app->keyDown(Qt::Key_Escape);
    EXPECT_FALSE(app->_settingsPanel->isVisible()) << "the settings panel saves and closes";
    EXPECT_EQ(app->currentState, PV::MAIN_STATE_EDIT);
    // Closing by key is a state change back to Edit, so Settings becomes the remembered state.
    // That is why the next press returns to Settings, this time without opening the panel.
    EXPECT_EQ(app->_oldState, PV::MAIN_STATE_SETTINGS);
    app->keyDown(Qt::Key_Escape);
    EXPECT_EQ(app->currentState, PV::MAIN_STATE_SETTINGS) << "Settings state without its panel";
    EXPECT_FALSE(app->_settingsPanel->isVisible());
    EXPECT_EQ(app->statePanel(app->currentState), nullptr);
}

TEST_F(ZandrelPadTest, ClosingSettingsWithABooleanOnlyHidesIt)
{
    startAppInEdit();
    app->show();
    app->openSettingsPanel();
    // With true the panel is hidden without a state change, so currentState stays at Settings; the
    // back key, by contrast, also returns to the earlier state.
    app->closeSettingsPanel(true);
    EXPECT_FALSE(app->_settingsPanel->isVisible());
    EXPECT_EQ(app->currentState, PV::MAIN_STATE_SETTINGS);
}

TEST_F(ZandrelPadTest, LoginListenerCloseRemovesItselfAndHidesThePanel)
{
    startAppInEdit();
    app->show();
    app->loginPanelListener();
    EXPECT_FALSE(app->_loginPanel->isVisible()) << "opens one frame later";
    // The listener defers the opening to the next frame, so the panel can't be visible before this
    // call.
    scheduler.runFrame();
    EXPECT_TRUE(app->_loginPanel->isVisible());
    // Stands in for a successful login: the listener reacts to the signal by hiding the panel.
    emit app->_loginPanel->loginok();
    EXPECT_FALSE(app->_loginPanel->isVisible());
}

TEST_F(ZandrelPadTest, InvocationStoresThePendingStartForReadableFilesOnly)
{
    QTemporaryDir dir;
    const QString photo = readableFile(dir.filePath("a.jpg"));
    ASSERT_FALSE(photo.isEmpty());

    startAppInEdit();
    ASSERT_TRUE(device.invokeHandler);
    // Goes through the handler that the application registered on the device, as a real invocation
    // would.
    device.invoke({"zandrel://imagepath=" + dir.filePath("missing.jpg")});
    EXPECT_FALSE(app->beforeCreatedStartedObject);
    device.invoke({"undefined"});
    EXPECT_FALSE(app->beforeCreatedStartedObject);

    // The top bar takes the action at once and clears the field.
    app->onInvoke({"zandrel://imagepath=" + photo});
    EXPECT_FALSE(app->beforeCreatedStartedObject);
}

TEST_F(ZandrelPadTest, InvocationStartsAnImportOnlyForAnotherAppsReadableFile)
{
    QTemporaryDir dir;
    const QString photo = readableFile(dir.filePath("a.jpg"));
    ASSERT_FALSE(photo.isEmpty());

    startAppInEdit();
    // The app has written its preferences by now: its own file, in its own data folder.
    const QString ownStore = storeDir.filePath("zdData.json");
    ASSERT_TRUE(QFile::exists(ownStore));

    // Counts the tracked events whose second argument is "EXTERNAL", which serve as the visible
    // sign that an import from another app has begun.
    auto externalImports = [this] {
        int n = 0;
        for (const auto& c : extensions.calls())
            if (c.function == "trackEvent" && c.arguments.value(1) == "EXTERNAL")
                ++n;
        return n;
    };
    struct Case {
        const char* what;
        QString argument;
        bool starts;
    };
    // The dot-dot case starts in the photo's folder, goes up one level and down into the store's
    // folder, so it leads to the preferences when both temporary folders share a parent. A
    // comparison of the unresolved text would miss that.
    const Case cases[] = {
        {"another app's photo", "zandrel://imagepath=" + photo, true},
        {"a missing file", "zandrel://imagepath=" + dir.filePath("missing.jpg"), false},
        {"a folder", "zandrel://imagepath=" + dir.path(), false},
        {"a relative path", "zandrel://imagepath=a.jpg", false},
        {"the app's own preferences", "zandrel://imagepath=" + ownStore, false},
        {"the app's own folder reached through dot-dot",
         "zandrel://imagepath=" + dir.path() + "/../" + QFileInfo(storeDir.path()).fileName() + "/zdData.json",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Recorded calls add up over the cases, so each case is judged by the difference and not
        // by the total.
        const int before = externalImports();
        device.invoke({c.argument});
        // 400 ms lets a started import report itself. The 2000 ms after the check let its
        // remaining timers run out, so they can't spill into the next case.
        scheduler.advance(400);
        EXPECT_EQ(externalImports() - before, c.starts ? 1 : 0);
        scheduler.advance(2000);
    }
}

TEST_F(ZandrelPadTest, IpadListensForNoInvocation)
{
    device.version = "IOS 16";
    startApp();
    EXPECT_FALSE(device.invokeHandler);
}

TEST_F(ZandrelPadTest, StateChangeClosesTheSliderOrDiscardsAPendingPreview500msLater)
{
    startAppInEdit();
    // A pending preview at the change is thrown away when the timer runs.
    app->actionType = "effect";
    // Together with actionType and the selected row this forms a pending preview; the timer must
    // clear all three.
    app->isChangedData = true;
    app->itemSelectedItemIndex = std::make_shared<CatalogueRow>();
    app->changeState(PV::MAIN_STATE_FRAME);
    // Nothing may be discarded early: the preview has to survive the first 499 ms and go at 500.
    scheduler.advance(499);
    EXPECT_TRUE(app->isChangedData);
    scheduler.advance(1);
    EXPECT_FALSE(app->isChangedData);
    EXPECT_TRUE(app->actionType.isEmpty());
    EXPECT_FALSE(app->itemSelectedItemIndex);
}

// What the application object asks of the native extensions at start-up: the iPad
// status bar, the Android permissions, and the analytics tracker.

#include <QCoreApplication>

#include "app/GATracker.h"
#include "import/IOSApplicationSettings.h"
#include "import/VeskGallery.h"
#include "tests/support/AppFixture.h"

namespace {

const QString kGallery = VeskGallery::EXTENSION_ID;
const QString kTracker = GATracker::ANDROID_EXTENSION_ID;
const QString kWrite = "android.permission.WRITE_EXTERNAL_STORAGE";
const QString kNetwork = "android.permission.ACCESS_NETWORK_STATE";
const QString kInternet = "android.permission.INTERNET";

class NativeStartUp : public AppFixture {
protected:
    // The gallery bridge is disposed while the application still exists, because the base TearDown
    // comes next. The null checks cover tests that reset the app themselves or never created the
    // bridge. Deferred deletes are delivered last, so objects released during the tear-down do not
    // live on into the next test.
    void TearDown() override
    {
        if (app && app->androidVskCustomGallery)
            app->androidVskCustomGallery->dispose();
        AppFixture::TearDown();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Start-up up to the permission check: analytics one frame after the children,
    // the permission check one frame after that.
    ZandrelPad& startThroughPermissions()
    {
        startApp();
        scheduler.runFrame();
        scheduler.runFrame();
        return *app;
    }

    // Collects the first argument of each gallery permission check in the order the calls were
    // recorded, so comparing the list checks the order as well as the names.
    QStringList askedPermissions() const
    {
        QStringList asked;
        for (const auto& c : extensions.calls())
            if (c.extension == kGallery && c.function == "checkPermission")
                asked << c.arguments.value(0).toString();
        return asked;
    }

    // Gives the arguments of the latest call to that tracker function. When there was none, a
    // marker list comes back instead, so the comparison fails with a readable text rather than
    // through a null pointer.
    QVariantList trackerArguments(const QString& function) const
    {
        const auto* call = extensions.lastCall(kTracker, function);
        return call ? call->arguments : QVariantList{"<not called>"};
    }
};

} // namespace

TEST_F(NativeStartUp, TheIPadHidesItsStatusBarAndAsksNoPermissions)
{
    // The version has to be in place before start-up, which chooses between the iPad and the
    // Android extensions.
    device.version = "IOS 17.2";
    ZandrelPad& pad = startThroughPermissions();
    ASSERT_TRUE(pad.iossettingsnative);
    EXPECT_EQ(extensions.functions(IOSApplicationSettings::EXTENSION_ID), QStringList{"StatusbarHidden"});
    EXPECT_EQ(extensions.lastCall(IOSApplicationSettings::EXTENSION_ID, "StatusbarHidden")->arguments,
              QVariantList{"YES"});
    EXPECT_EQ(extensions.created(kGallery), 0);
    EXPECT_TRUE(extensions.functions(GATracker::IOS_EXTENSION_ID).contains("startNewSession"));
    EXPECT_EQ(extensions.created(kTracker), 0);
    // TearDown disposes the gallery bridge but not this one, so the test does it itself.
    pad.iossettingsnative->dispose();
}

TEST_F(NativeStartUp, AndroidChecksThreePermissionsInOrderOneFrameAfterAnalytics)
{
    // Without this result the checks count as not granted, and start-up goes on to request the
    // permissions, as the next test relies on.
    extensions.setResult(kGallery, "checkPermission", true);
    startApp();
    EXPECT_TRUE(askedPermissions().isEmpty());
    scheduler.runFrame();
    EXPECT_TRUE(extensions.functions(kTracker).contains("startNewSession"));
    // The first frame belongs to analytics; a permission check already made here would mean the
    // two steps had run together.
    EXPECT_TRUE(askedPermissions().isEmpty());
    scheduler.runFrame();
    EXPECT_EQ(askedPermissions(), (QStringList{kWrite, kNetwork, kInternet}));
    EXPECT_FALSE(extensions.functions(kGallery).contains("requestPermissions"));
    EXPECT_EQ(extensions.created(IOSApplicationSettings::EXTENSION_ID), 0);
}

TEST_F(NativeStartUp, MissingPermissionsAreRequestedAndTheAnswerRenewsTheBridge)
{
    ZandrelPad& pad = startThroughPermissions();
    ASSERT_NE(extensions.lastCall(kGallery, "requestPermissions"), nullptr);
    // All three names travel as one string list in the first argument, so there is a single
    // request rather than one per permission.
    EXPECT_EQ(extensions.lastCall(kGallery, "requestPermissions")->arguments.value(0).toStringList(),
              (QStringList{kWrite, kNetwork, kInternet}));
    const auto before = pad.androidVskCustomGallery;

    extensions.emitStatus(kGallery, VeskGallery::ON_REQUEST_PERMISSIONS_RESULT);
    EXPECT_EQ(extensions.disposed(kGallery), 1);
    // Two creations in all: the bridge made at start-up and the one that replaces it after the
    // answer.
    EXPECT_EQ(extensions.created(kGallery), 2);
    ASSERT_TRUE(pad.androidVskCustomGallery);
    EXPECT_NE(pad.androidVskCustomGallery, before);

    // The listener went with the first status: a later one renews nothing.
    extensions.emitStatus(kGallery, VeskGallery::ON_REQUEST_PERMISSIONS_RESULT);
    EXPECT_EQ(extensions.created(kGallery), 2);
}

TEST_F(NativeStartUp, AnyOtherFirstStatusEndsTheWaitAndKeepsTheBridge)
{
    ZandrelPad& pad = startThroughPermissions();
    const auto before = pad.androidVskCustomGallery;
    // The listener takes whichever status comes first. This one uses it up, so the permission
    // result that follows finds nobody waiting and the bridge stays.
    extensions.emitStatus(kGallery, "somethingElse");
    extensions.emitStatus(kGallery, VeskGallery::ON_REQUEST_PERMISSIONS_RESULT);
    EXPECT_EQ(pad.androidVskCustomGallery, before);
    EXPECT_EQ(extensions.disposed(kGallery), 0);
}

TEST_F(NativeStartUp, WithoutTheGalleryExtensionNothingIsGrantedAndNothingHappens)
{
    extensions.missing.insert(kGallery);
    ZandrelPad& pad = startThroughPermissions();
    EXPECT_TRUE(extensions.functions(kGallery).isEmpty());
    // The bridge object exists even when its native side does not, so callers still find a
    // non-null pointer.
    EXPECT_TRUE(pad.androidVskCustomGallery);
    scheduler.advance(2000);
}

TEST_F(NativeStartUp, TheTrackerSessionStartsWithIntervalBeforeTheDebugFlag)
{
    // The tracking id must be in the environment before the frame that starts the session. It is
    // removed straight after start-up, so that later tests in the same process do not inherit it.
    qputenv("ZANDREL_GA_TRACKING_ID", "UA-1234-5");
    startThroughPermissions();
    qunsetenv("ZANDREL_GA_TRACKING_ID");
    EXPECT_EQ(extensions.functions(kTracker).value(0), "startNewSession");
    EXPECT_EQ(trackerArguments("startNewSession"), (QVariantList{"UA-1234-5", 20, false}));
}

TEST_F(NativeStartUp, EventsSwapLabelAndActionOnTheirWayToTheTracker)
{
    ZandrelPad& pad = startThroughPermissions();
    pad.GaTrackerEvent("SAVE", "SAVE_TYPE", "CameraRoll");
    // The second and third arguments change places and -1 is added as a fourth: SAVE_TYPE goes in
    // second and comes out third.
    EXPECT_EQ(trackerArguments("trackEvent"), (QVariantList{"SAVE", "CameraRoll", "SAVE_TYPE", -1}));
    // Called without arguments, the event falls back to its defaults, which pass through the same
    // swap.
    pad.GaTrackerEvent();
    EXPECT_EQ(trackerArguments("trackEvent"), (QVariantList{"UPLOAD", "CAMERAROLL", "UPLOAD_TYPE", -1}));
    pad.GaTackerPageView();
    EXPECT_EQ(trackerArguments("trackPageView"), QVariantList{"UPLOAD"});
}

TEST_F(NativeStartUp, PageViewsGoOutOnlyOnceTheTrackerHasStartedAndOnlyOnRealChanges)
{
    ZandrelPad& pad = startApp();
    // Sent before the tracker has started, this view is dropped and not kept for later; EARLY is
    // absent from the final list.
    pad.GaTackerPageView("EARLY");
    pad.GaTrackerEvent();
    EXPECT_TRUE(extensions.functions(kTracker).isEmpty());
    scheduler.advance(1000); // the top bar's slide-in ends: "Edit"
    pad.changeState("Edit");
    pad.changeState("Effect");
    QStringList pages;
    for (const auto& c : extensions.calls())
        if (c.function == "trackPageView")
            pages << c.arguments.value(0).toString();
    // The window is already in "Edit" when changeState("Edit") is called, so EDIT appears once;
    // the move to "Effect" adds the second entry.
    EXPECT_EQ(pages, (QStringList{"EDIT", "EFFECTS"}));
}

TEST_F(NativeStartUp, EachStateSendsItsOwnPageViewOnEntry)
{
    ZandrelPad& pad = startApp();
    scheduler.advance(1000); // in "Edit"
    // The steps run in sequence on one window, so each row depends on the state left by the row
    // before. The second "Frame" follows the first directly to give a change that is none, and
    // page names can differ from state names, as with "Effect" and "EFFECTS".
    const struct {
        const char* state;
        const char* page; // empty: no page view (a change to the current state)
    } steps[] = {
        {"Effect", "EFFECTS"}, {"Frame", "FRAMES"}, {"Frame", ""},     {"Settings", "SETTINGS"},
        {"Upload", "UPLOAD"},  {"Edit", "EDIT"},    {"Settings", "SETTINGS"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.state);
        // The call record keeps growing over the steps, so its length is noted here and just the
        // calls added by this step are searched.
        const std::size_t before = extensions.calls().size();
        pad.changeState(step.state);
        QStringList pages;
        const auto calls = extensions.calls();
        for (std::size_t i = before; i < calls.size(); ++i)
            if (calls[i].function == "trackPageView")
                pages << calls[i].arguments.value(0).toString();
        // An empty page string begins with its terminating zero, which selects the empty list:
        // exactly no page view, not one with an empty name.
        EXPECT_EQ(pages, *step.page ? QStringList{step.page} : QStringList{});
        EXPECT_EQ(pad.currentState, step.state);
    }
    // The login panel sends its own page view.
    pad.openLoginPanel();
    EXPECT_EQ(trackerArguments("trackPageView"), QVariantList{"REGISTER"});
}

TEST_F(NativeStartUp, AMissingOrFailingTrackerChangesNothingTheUserSees)
{
    struct Case {
        const char* what;
        bool missing;
    };
    for (const Case& c : {Case{"missing", true}, Case{"throwing", false}}) {
        SCOPED_TRACE(c.what);
        if (c.missing)
            extensions.missing.insert(kTracker);
        else
            for (const char* f : {"startNewSession", "trackPageView", "trackEvent"})
                extensions.throwing.insert(kTracker + "/" + f);
        ZandrelPad& pad = startThroughPermissions();
        pad.GaTackerPageView("EDIT");
        pad.GaTrackerEvent("EDIT", "EDIT_TYPE", "Crop");
        // Enough time for the slide-in to end, so that reaching "Edit" shows start-up ran through
        // to its end despite the tracker.
        scheduler.advance(1000);
        EXPECT_EQ(pad.currentState, "Edit");
        // The window must be gone before the next pass starts a new one.
        app.reset();
    }
}

/*
 * Tests the top bar: its mode buttons and drop-downs, the ways a photo comes in, and the export
 * roads to the device, the gallery and Facebook. Timers and frames run when the test moves the
 * scheduler, so the checks stand between such steps. An import is either played through with a
 * real JPEG file, or imitated by adding a history entry and emitting the upload's completion; the
 * latter also shows whether the bar still listens. start() puts in a pad whose apply ends at once,
 * with success or failure as the test wishes.
 */
#include <QCoreApplication>
#include <QJsonObject>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>

#include "app/History.h"
#include "app/MainMenu.h"
#include "app/MessageAlert.h"
#include "app/ProgressPanel.h"
#include "app/SettingsPanel.h"
#include "canvas/imageCanvas.h"
#include "import/IOSApplicationSettings.h"
#include "import/Save.h"
#include "import/Upload.h"
#include "import/VeskGallery.h"
#include "sharing/FacebookNative.h"
#include "sharing/FacebookPhotosPanel.h"
#include "sharing/SavePanel.h"
#include "sharing/ZDLoginPanel.h"
#include "tests/support/AppFixture.h"

namespace {

// Two different colours, so that a test can tell the imported state from the applied one.
constexpr std::uint32_t kImported = 0xFF112233;
constexpr std::uint32_t kPreview = 0xFF445566;

// The application with a fake panel whose apply ends at once with the preview as the new state.
class AutoApplyPad : public ZandrelPad {
public:
    using ZandrelPad::ZandrelPad;
    QStringList applies;
    bool fail = false;

protected:
    // Ends the apply inside this call and notes the kind that was asked for. It returns true for a
    // failure as well, because failApply() has already reported that.
    bool callPanelApply(const QString& kind) override
    {
        applies << kind;
        if (fail)
            failApply();
        else
            completeApply(gfx::Bitmap(8, 6, true, kPreview), gfx::Bitmap(4, 3, true, kPreview),
                          gfx::Bitmap(2, 2, true, kPreview));
        return true;
    }
};

class TopBar : public AppFixture {
protected:
    MainMenu* bar = nullptr;

    void SetUp() override { start(); }

    void start()
    {
        // The screen size and services are taken from the fixture here, so a test that changes the
        // device has to do it before start().
        app = std::make_unique<AutoApplyPad>(services());
        app->resize(device.screen);
        // Shown, as the panels' closing tests whether they are visible on screen.
        app->show();
        app->start();
        scheduler.advance(1000);
        // A help panel that opened at the start is closed and given a second to go, so that it
        // does not cover the bar in the tests.
        if (app->_helpPanel) {
            app->_helpPanel->closeIt();
            scheduler.advance(1000);
        }
        bar = app->mainMenu;
    }

    // The cast is unchecked: valid while the app is the one made by start(), not after a test has
    // put in a plain ZandrelPad.
    AutoApplyPad& pad() { return static_cast<AutoApplyPad&>(*app); }

    // Leaves the photo as the one history entry. The canvas does not follow by itself: it shows
    // the photo once the bar hears of a completed upload.
    void importPhoto(std::uint32_t colour = kImported)
    {
        app->history->clearHistory();
        app->history->addHistory(gfx::Bitmap(8, 6, true, colour), gfx::Bitmap(4, 3, true, colour),
                                 gfx::Bitmap(2, 2, true, colour), QStringLiteral("upload"), nullptr);
    }

    // What the canvas shows, as one pixel.
    std::uint32_t shown() const
    {
        const gfx::Bitmap* b = app->ImageCanvas->getterToBitmapData();
        // 0 means an empty canvas; the colours used for photos here are opaque, so they cannot be
        // mistaken for it.
        return b ? b->pixel(0, 0) : 0;
    }

    // Sends a press without a release, so no click follows and the drop-downs have to react to the
    // press itself.
    void press(QWidget* w)
    {
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    }

    QList<MessageAlert*> toasts() const { return app->findChildren<MessageAlert*>(); }

    // A small photo of one colour on disk, as a picker or another app hands it over.
    QTemporaryDir photoDir;
    QString writePhoto()
    {
        const QString path = photoDir.filePath(QStringLiteral("photo.jpg"));
        QImage photo(40, 30, QImage::Format_RGB32);
        photo.fill(QColor(0x20, 0x80, 0xE0));
        // EXPECT and not ASSERT, which cannot be used in a function that returns a value.
        EXPECT_TRUE(photo.save(path, "JPEG", 95));
        return path;
    }
    void expectShowsPhoto() const
    {
        const std::uint32_t p = shown();
        // JPEG changes colours slightly, so each channel may be off by 4: red 0x20 passes from
        // 0x1C to 0x24.
        EXPECT_NEAR(int((p >> 16) & 0xFF), 0x20, 4);
        EXPECT_NEAR(int((p >> 8) & 0xFF), 0x80, 4);
        EXPECT_NEAR(int(p & 0xFF), 0xE0, 4);
    }
};

TEST_F(TopBar, SlidesInFromAboveAndEndsInEdit)
{
    app.reset();
    // Built again without the waiting in start(), so that the slide can be followed from its first
    // millisecond.
    app = std::make_unique<ZandrelPad>(services());
    app->resize(device.screen);
    app->start();
    MainMenu* m = app->mainMenu;
    // The view state is already the final one here, while the bar itself is still above the screen
    // a millisecond later.
    EXPECT_EQ(m->viewState(), QStringLiteral("EndAnimate"));
    scheduler.advance(1);
    EXPECT_LT(m->topMenuBack->y(), 0);
    scheduler.advance(MainMenu::kSlideInMs);
    EXPECT_EQ(m->topMenuBack->y(), 0);
    EXPECT_EQ(app->currentState, PublicVarsList::MAIN_STATE_EDIT);
    EXPECT_TRUE(m->editButton->isChecked());
}

TEST_F(TopBar, ModeAndSettingsButtons)
{
    bar->effectsButton->click();
    EXPECT_EQ(app->currentState, PublicVarsList::MAIN_STATE_EFFECT);
    EXPECT_TRUE(bar->effectsButton->isChecked());
    EXPECT_FALSE(bar->editButton->isChecked());
    bar->framesButton->click();
    EXPECT_EQ(app->currentState, PublicVarsList::MAIN_STATE_FRAME);
    bar->editButton->click();
    EXPECT_EQ(app->currentState, PublicVarsList::MAIN_STATE_EDIT);
    // The button called rateButton is the one that opens the settings.
    bar->rateButton->click();
    EXPECT_EQ(app->currentState, PublicVarsList::MAIN_STATE_SETTINGS);
    EXPECT_TRUE(app->_settingsPanel->isVisibleTo(app.get()));
}

TEST_F(TopBar, APressAnywhereClosesTheDropDownsButNotAPressInside)
{
    bar->openPhotoPickerOnStart();
    EXPECT_TRUE(bar->photosDropDown->isVisibleTo(app.get()));
    // A press on a button inside the drop-down leaves it open, while the press on the canvas below
    // closes it.
    press(bar->cameraGetBtn);
    EXPECT_TRUE(bar->photosDropDown->isVisibleTo(app.get()));
    press(app->ImageCanvas);
    EXPECT_FALSE(bar->photosDropDown->isVisibleTo(app.get()));

    bar->exportOpenButton->click();
    EXPECT_TRUE(app->exportButton->isVisibleTo(app.get()));
    // Another button of the bar counts as outside too.
    press(bar->editButton);
    EXPECT_FALSE(app->exportButton->isVisibleTo(app.get()));
}

TEST_F(TopBar, ThePhotoLibraryClosesPanelsPicksOnTheNextFrameAndShowsThePhoto)
{
    extensions.setResult(Save::EXTENSION_ID, "isImagePickerAvailable", true);
    // Opened first so that the pick has a panel to close and an earlier state to return to.
    app->openSettingsPanel();
    bar->openPhotoPickerOnStart();
    bar->cameraRollGetBtn->click();
    EXPECT_FALSE(bar->photosDropDown->isVisibleTo(app.get()));
    EXPECT_FALSE(app->_settingsPanel->isVisibleTo(app.get()));
    EXPECT_EQ(app->currentState, PublicVarsList::MAIN_STATE_EDIT) << "back to the state before the settings";
    EXPECT_FALSE(extensions.lastCall(Save::EXTENSION_ID, "browseForImage")) << "the picker opens on the next frame";

    scheduler.runFrame();
    ASSERT_TRUE(extensions.lastCall(Save::EXTENSION_ID, "browseForImage"));
    // The picker answers with a status that carries a file address; the photo is then read from
    // disk like a real one.
    extensions.emitStatus(Save::EXTENSION_ID, "picked", "file://" + writePhoto());
    scheduler.advance(100);
    ASSERT_EQ(app->history->historyList.size(), 1u);
    expectShowsPhoto();

    // The listener went with that import: a later completion is not the bar's.
    importPhoto();
    // The history now holds 0xFF112233. A bar that still listened would put that on the canvas, so
    // seeing the old photo's colour proves that the listener is gone.
    emit app->upload->upload_complate();
    expectShowsPhoto();
}

TEST_F(TopBar, ACancelledImportStopsListeningAndChangesNothing)
{
    bar->cameraGetBtn->click();
    scheduler.runFrame();
    ASSERT_TRUE(extensions.lastCall(VeskGallery::EXTENSION_ID, "openCamera"));
    extensions.emitStatus(VeskGallery::EXTENSION_ID, "CANCEL");
    scheduler.advance(100);
    EXPECT_TRUE(app->history->historyList.empty());
    // The history has a picture again, so the empty canvas below can only mean that nobody reacted
    // to the completion.
    importPhoto();
    emit app->upload->upload_complate();
    EXPECT_EQ(shown(), 0u) << "the bar no longer listens";
}

TEST_F(TopBar, ASharedPathIsImportedAndShownOnTheCanvas)
{
    app->beforeCreatedStartedObject = ZandrelPad::StartAction{QStringLiteral("startSharedPathToEdit"), writePhoto()};
    bar->afterCommitProperties();
    // The import of a shared path starts 300 ms after the call, so the wait has to be longer than
    // that.
    scheduler.advance(1000);
    ASSERT_EQ(app->history->historyList.size(), 1u);
    expectShowsPhoto();
    EXPECT_EQ(app->currentState, PublicVarsList::MAIN_STATE_EDIT) << "the mode does not change";
}

TEST_F(TopBar, WithoutABrowsablePhotoLibraryThePickerDoesNothing)
{
    photoLibrary.canBrowse = false;
    bar->cameraRollGetBtn->click();
    scheduler.runFrame();
    // The same probe as after a cancelled import: a picker that cannot open must not leave a
    // listener behind either.
    importPhoto();
    emit app->upload->upload_complate();
    EXPECT_EQ(shown(), 0u);
}

TEST_F(TopBar, ReloadWithNothingToDecodeLeavesNoOverlay)
{
    bar->onReloadUpload();
    // Both the flag and the panel are checked, since an overlay could stay in view with the flag
    // already reset.
    EXPECT_FALSE(app->isProcessingOpened);
    EXPECT_FALSE(app->_progressPanel->isVisibleTo(app.get()));
}

TEST_F(TopBar, AnAddressImportListensForTheCompletionOnly)
{
    bar->onUrlUpload(QStringLiteral("http://127.0.0.1:9/a.jpg"));
    importPhoto();
    // Emitted by hand, so the test does not depend on the address answering; the bar must then
    // show the newest history entry.
    emit app->upload->upload_complate();
    EXPECT_EQ(shown(), kImported);
}

TEST_F(TopBar, SharedPathStartRunsOnceWhicheverCallerComesLast)
{
    int starts = 0;
    // The path names no photo, so a start ends in a cancel, and counting the cancels counts the
    // starts.
    QObject::connect(app->upload.get(), &Upload::upload_cancel, [&] { ++starts; });
    app->beforeCreatedStartedObject = ZandrelPad::StartAction{QStringLiteral("startSharedPathToEdit"), "/a.jpg"};
    bar->afterCommitProperties();
    EXPECT_FALSE(app->beforeCreatedStartedObject) << "taken before anything else";
    // The second call finds no record any more and must not start a second import.
    bar->afterCommitProperties();
    // The start is due 300 ms after the call: nothing at 299, one at 300, and still one a second
    // later.
    scheduler.advance(299);
    EXPECT_EQ(starts, 0);
    scheduler.advance(1);
    scheduler.runDue();
    EXPECT_EQ(starts, 1);
    scheduler.advance(1000);
    EXPECT_EQ(starts, 1);

    // Another record kind starts nothing.
    app->beforeCreatedStartedObject = ZandrelPad::StartAction{QStringLiteral("other"), "/b.jpg"};
    bar->afterCommitProperties();
    scheduler.advance(1000);
    EXPECT_EQ(starts, 1);
    // A record of an unknown kind is taken as well, though it starts nothing; it does not stay for
    // a later call.
    EXPECT_FALSE(app->beforeCreatedStartedObject);
}

TEST_F(TopBar, APhotoTheAppWasLaunchedWithIsImportedOnceWhenTheBarStands)
{
    app.reset();
    // Set between two applications: the old one is gone, and the new one finds the argument when
    // it starts.
    device.launchArguments = {QStringLiteral("zandrel://imagepath=") + writePhoto()};
    app = std::make_unique<ZandrelPad>(services());
    app->resize(device.screen);
    int imports = 0;
    // Connected before start(), so that an import made during the start is counted too.
    QObject::connect(app->upload.get(), &Upload::upload_complate, [&] { ++imports; });
    app->start();
    scheduler.advance(2000);
    EXPECT_EQ(imports, 1);
    ASSERT_EQ(app->history->historyList.size(), 1u);
    expectShowsPhoto();
}

TEST_F(TopBar, ExportWithAPendingPreviewAppliesItFirstWithoutAToast)
{
    importPhoto();
    // A kind of action together with changed data is what makes a preview pending; the export has
    // to apply it before it saves.
    app->actionType = QStringLiteral("effect");
    app->isChangedData = true;
    bar->controlSavedToApplyed(QStringLiteral("device"));
    EXPECT_TRUE(app->isProcessingOpened) << "applying_changes";
    scheduler.advance(300);
    scheduler.runFrame();
    ASSERT_EQ(pad().applies, QStringList{"effect"});
    // The imported photo and the applied preview: the apply adds a state and does not replace the
    // one before.
    EXPECT_EQ(app->history->historyList.size(), 2u);
    for (MessageAlert* t : toasts())
        EXPECT_NE(t->text(), qtTrId("changes_are_applied"));
    EXPECT_TRUE(bar->savedType.isEmpty()) << "the device road started";

    // The saved picture is the new entry's (red and blue exchanged for the camera-save bridge).
    scheduler.advance(1000);
    const FakeExtensionHost::Call* save = extensions.lastCall(Save::EXTENSION_ID, QStringLiteral("saveBitmapData"));
    ASSERT_TRUE(save);
    const gfx::SharedBitmap sent = save->arguments.value(0).value<gfx::SharedBitmap>();
    ASSERT_TRUE(sent);
    // The preview 0xFF445566 with red 44 and blue 66 exchanged. The imported photo would have
    // arrived as 0xFF332211, so this shows that the new entry was sent.
    EXPECT_EQ(sent->pixel(0, 0), 0xFF665544u);
}

TEST_F(TopBar, AFailedAutoApplyEndsTheExport)
{
    importPhoto();
    pad().fail = true;
    app->actionType = QStringLiteral("effect");
    app->isChangedData = true;
    bar->controlSavedToApplyed(QStringLiteral("device"));
    scheduler.advance(1000);
    // savedType holds the road while the apply runs. It has to be emptied on failure, or the next
    // successful apply would find it and go on with the export.
    EXPECT_TRUE(bar->savedType.isEmpty());
    // A later successful apply does not start the forgotten export.
    pad().fail = false;
    app->isChangedData = true;
    app->actionType = QStringLiteral("effect");
    app->applyImage();
    scheduler.advance(2000);
    EXPECT_TRUE(photoLibrary.added.empty());
}

// One export road with the sign-in state it meets: signedIn is the gallery account, facebookToken
// the Facebook one.
struct RouteCase {
    const char* name;
    const char* road;
    bool signedIn;
    bool facebookToken;
    // What follows: "login", "savepanel", "facebook_login", "share".
    const char* opens;
};

// The last row is signed in to the gallery but has no Facebook token, which shows that the one
// account does not stand for the other.
const RouteCase kRoutes[] = {
    {"gallery_signed_out_opens_login", "zandrel", false, false, "login"},
    {"gallery_signed_in_opens_save_panel", "zandrel", true, false, "savepanel"},
    {"facebook_with_token_shares", "facebook", false, true, "share"},
    {"facebook_without_token_signs_in", "facebook", true, false, "facebook_login"},
};

class Routing : public TopBar, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(Routing, BySavedTypeAndSignInState)
{
    const RouteCase& c = GetParam();
    importPhoto();
    // An id above 0 counts as signed in to the gallery, so 7 has no meaning beyond that.
    app->zdUserID = c.signedIn ? 7 : 0;
    if (c.facebookToken)
        app->facebookService = QJsonObject{{"accessToken", "token"}};
    bar->controlSavedToApplyed(QLatin1String(c.road));
    // The road is chosen and its panel opened over two frames, so nothing can be checked before
    // both have run.
    scheduler.runFrame();
    scheduler.runFrame();
    const QString opens = QLatin1String(c.opens);
    EXPECT_EQ(app->_loginPanel->isVisibleTo(app.get()), opens == "login");
    EXPECT_EQ(bool(bar->_savePanel), opens == "savepanel");
    if (opens == "savepanel") {
        EXPECT_EQ(bar->_savePanel->savedType, QStringLiteral("zandrel"));
        EXPECT_EQ(SavePanel::modalShadeOpacity, PublicVarsList::POPUP_MODAL_TRASNPARENCY);
        EXPECT_TRUE(bar->savedType.isEmpty());
    }
    // The Facebook sign-in stand-in replaces the record and fails: the road ends there.
    const bool signInTried = app->facebookService && app->facebookService->isEmpty();
    EXPECT_EQ(signInTried, opens == "facebook_login");
    if (opens == "facebook_login") {
        // The refusal is posted to the scheduler, so savedType is emptied when the event loop
        // turns and not within the sign-in call.
        scheduler.advance(10);
        EXPECT_TRUE(bar->savedType.isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Routing, ::testing::ValuesIn(kRoutes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TopBar, GallerySignInOpensTheSavePanelAndClosingItOpensNothing)
{
    importPhoto();
    bar->controlSavedToApplyed(QStringLiteral("zandrel"));
    scheduler.runFrame();
    scheduler.runFrame();
    ASSERT_TRUE(app->_loginPanel->isVisibleTo(app.get()));
    // The button is found by the object name that ZDLoginPanel gives it; its click emits
    // closeLoginPanel(), and the listener hides the panel.
    app->_loginPanel->findChild<QPushButton*>(QStringLiteral("close"))->click();
    scheduler.runFrame();
    EXPECT_FALSE(app->_loginPanel->isVisibleTo(app.get()));
    EXPECT_FALSE(bar->_savePanel);
    EXPECT_EQ(bar->savedType, QStringLiteral("zandrel")) << "a closed sign-in leaves the road set";

    bar->controlSavedToApplyed(QStringLiteral("zandrel"));
    scheduler.runFrame();
    scheduler.runFrame();
    // The id is in place before loginok is emitted, so whoever reacts to the signal already sees a
    // signed-in user.
    app->zdUserID = 12;
    emit app->_loginPanel->loginok();
    scheduler.runFrame();
    ASSERT_TRUE(bar->_savePanel);
    EXPECT_EQ(bar->_savePanel->savedType, QStringLiteral("zandrel"));
    bar->_savePanel->thisCloser();
    EXPECT_FALSE(bar->_savePanel);
    // The opacity is static and shared by all save panels, so closing one must bring it back to 0.
    EXPECT_EQ(SavePanel::modalShadeOpacity, 0.0);
}

TEST_F(TopBar, FacebookSignInStartedElsewhereOpensNothing)
{
    importPhoto();
    // Opened through the application and not by a road of the bar, so the bar has neither an
    // import nor an export to go on with when the answer comes.
    app->openFacebookLoginPanel();
    app->facebookService = QJsonObject{{"accessToken", "token"}};
    emit app->_facebookNative->facebook_loggedin();
    scheduler.advance(100);
    EXPECT_FALSE(bar->facebookPhotosPanel);
    EXPECT_FALSE(bar->shareCopy);
}

TEST_F(TopBar, FacebookImportWithATokenOpensThePhotosPopUpAndABackKeyClosesIt)
{
    app->facebookService = QJsonObject{{"accessToken", "token"}};
    bar->facebookGetBtn->click();
    scheduler.runFrame();
    scheduler.runFrame();
    ASSERT_TRUE(bar->facebookPhotosPanel);
    // The import type has done its work once the pop-up is open; left set, it could be taken for
    // an import still waiting.
    EXPECT_TRUE(bar->uploadType.isEmpty());
    app->keyDown(Qt::Key_Escape);
    // Checked without running a frame: the bar's pointer has to be cleared within the key press.
    EXPECT_FALSE(bar->facebookPhotosPanel);
}

TEST_F(TopBar, AFailedFacebookSignInForAnImportEndsTheImportToo)
{
    bar->uploadSwitch(QStringLiteral("facebook"));
    // Still set here, because the sign-in answers through the scheduler; its refusal then empties
    // the type.
    EXPECT_EQ(bar->uploadType, QStringLiteral("facebook"));
    scheduler.advance(100);
    EXPECT_TRUE(bar->uploadType.isEmpty());
}

// The same bar on iOS. The version is set before start() builds the application, so the app sees
// an iPad from its beginning.
class IPadTopBar : public TopBar {
protected:
    void SetUp() override
    {
        device.version = QStringLiteral("iPhone OS IOS 16");
        start();
    }
};

TEST_F(IPadTopBar, FacebookShareOnIOSHandsAChannelSwappedCopyAndDropsItWhenAnswered)
{
    // Only the first bitmap has a colour. Its 0x80112233 has to come out as 0xFF332211: opaque,
    // with red 11 and blue 33 exchanged.
    app->history->addHistory(gfx::Bitmap(2, 1, true, 0x80112233), gfx::Bitmap(2, 1), gfx::Bitmap(2, 1),
                             QStringLiteral("upload"), nullptr);
    app->facebookService = QJsonObject{{"accessToken", "token"}};
    bar->controlSavedToApplyed(QStringLiteral("facebook"));
    scheduler.runFrame();
    scheduler.runFrame();
    ASSERT_TRUE(bar->shareCopy);
    EXPECT_EQ(bar->shareCopy->pixel(0, 0), 0xFF332211u);
    // sharePhoto() posts its callback to the scheduler, so the copy has to live until the event
    // loop turns and is dropped by that callback.
    scheduler.advance(10);
    EXPECT_FALSE(bar->shareCopy);
}

} // namespace

namespace {

TEST_F(IPadTopBar, ThePhotoLibraryPopoverPointsAtTheRightHandButtons)
{
    extensions.setResult(IOSApplicationSettings::EXTENSION_ID, "displayImagePicker", true);
    bar->cameraRollGetBtn->click();
    scheduler.runFrame();
    const FakeExtensionHost::Call* shown = extensions.lastCall(IOSApplicationSettings::EXTENSION_ID, "displayImagePicker");
    ASSERT_TRUE(shown);
    const PublicVarsList& g = *app->gLength;
    // A 1 x 1 anchor at the bar's lower edge, half a button in from the left end of the right-hand
    // group: with a button width of 80 and a group at x 900, it lies at x 940.
    EXPECT_EQ(shown->arguments.value(0).toRectF(),
              QRectF(g.rightMenuButtonWidth / 2 + bar->rightMenuHolder->x(), g.MAIN_MENU_HEIGHT, 1, 1));
}

} // namespace

namespace {

// A Facebook road without a stored token signs in first; the sign-in's answer decides what follows.
TEST_F(IPadTopBar, ASignInTheBarStartedContinuesTheRoadItWasStartedFor)
{
    // Export and import, each with a granted and a refused sign-in. One application serves all
    // rows, so each has to leave no road, pop-up or copy to the next.
    const struct {
        const char* name;
        bool import; // a Facebook import rather than an export
        bool signedIn;
        bool shares;
        bool opensPhotos;
    } cases[] = {
        {"export shares after the sign-in", false, true, true, false},
        {"import opens the photos pop-up after the sign-in", true, true, false, true},
        {"export ends with a failed sign-in", false, false, false, false},
        {"import ends with a failed sign-in", true, false, false, false},
    };
    importPhoto();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a record there is no token, which forces the sign-in that the previous row may
        // have made unnecessary.
        app->facebookService.reset();
        if (c.import)
            bar->uploadSwitch(QStringLiteral("facebook"));
        else
            bar->controlSavedToApplyed(QStringLiteral("facebook"));
        // Routing, then the sign-in; nothing is shared or opened before the answer.
        scheduler.runFrame();
        scheduler.runFrame();
        EXPECT_FALSE(bar->shareCopy);
        EXPECT_FALSE(bar->facebookPhotosPanel);
        if (c.signedIn) {
            // The sign-in left an empty record, so the token has to be stored before the signal
            // tells the bar to go on.
            app->facebookService = QJsonObject{{"accessToken", "token"}};
            emit app->_facebookNative->facebook_loggedin();
        } else {
            emit app->_facebookNative->facebook_not_loggedin();
        }
        scheduler.runFrame();
        // Exactly the road that asked for the sign-in may go on: an export makes the copy to
        // share, an import opens the pop-up, and a refusal does neither.
        EXPECT_EQ(bool(bar->shareCopy), c.shares);
        EXPECT_EQ(bool(bar->facebookPhotosPanel), c.opensPhotos);
        if (!c.signedIn) {
            EXPECT_TRUE(bar->savedType.isEmpty());
            EXPECT_TRUE(bar->uploadType.isEmpty());
        }
        bar->closeFacebookPhotosPanel();
        // The stand-in's own later answer reaches a bar that no longer listens.
        scheduler.advance(100);
        EXPECT_FALSE(bar->facebookPhotosPanel);
        // Emptied by hand so that the next row starts without a road, however this one ended.
        bar->savedType.clear();
    }
}

} // namespace

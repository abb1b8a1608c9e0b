/*
 * Tests the export of the history's current picture to the device, using fake extensions, a fake
 * photo library and a scheduler that the test moves on. exportToDevice() runs the app until the
 * native bridge should have the picture; the test then sends the bridge's status, or lets the
 * bridge fail, and checks the overlay, the toasts, the counters and what the photo library
 * received. The bridge, its save call and the analytics extension are fields, so that the iPad
 * class can exchange them and reuse the same helpers.
 */
#include "app/GATracker.h"
#include "app/History.h"
#include "app/MainMenu.h"
#include "app/MessageAlert.h"
#include "import/IOSApplicationSettings.h"
#include "import/Save.h"
#include "platform/LocalStore.h"
#include "tests/support/AppFixture.h"

namespace {

// A pixel with red 0x11, green 0x22 and blue 0x33, half transparent.
constexpr std::uint32_t kPixel = 0x80112233;

class DeviceSave : public AppFixture {
protected:
    MainMenu* bar = nullptr;
    QString bridge = Save::EXTENSION_ID;
    QString saveCall = QStringLiteral("saveBitmapData");
    QString analytics = GATracker::ANDROID_EXTENSION_ID;

    void SetUp() override { start(); }

    void start()
    {
        startAppInEdit();
        bar = app->mainMenu;
        // The third bitmap is 2 x 2 while the others are 3 x 2, so a mix-up with it shows in the
        // width of the exported picture.
        app->history->addHistory(gfx::Bitmap(3, 2, true, kPixel), gfx::Bitmap(3, 2, true, kPixel),
                                 gfx::Bitmap(2, 2, true, kPixel), QStringLiteral("upload"), nullptr);
    }

    gfx::SharedBitmap historyImage() const { return app->history->current()->actionImage; }

    // Starts the export and runs it up to the moment the native side has the picture.
    void exportToDevice()
    {
        bar->controlSavedToApplyed(QStringLiteral("device"));
        scheduler.runFrame();
        scheduler.runFrame();
        scheduler.advance(100);
    }

    // Null when the save call was not made. The shared pointer keeps the handed picture readable
    // after the app has let go of it.
    gfx::SharedBitmap handedToBridge() const
    {
        const FakeExtensionHost::Call* call = extensions.lastCall(bridge, saveCall);
        return call ? call->arguments.value(0).value<gfx::SharedBitmap>() : nullptr;
    }

    // The texts of all toasts present, marked when trueIcon() is false, so that one comparison
    // checks the number, the wording and the kind.
    QStringList toastTexts() const
    {
        QStringList texts;
        for (MessageAlert* t : app->findChildren<MessageAlert*>())
            texts << t->text() + (t->trueIcon() ? "" : " (warning)");
        return texts;
    }

    // A missing store or key counts as 0. Tests compare with the count taken before the export,
    // not with a fixed number.
    int saveCount() const { return app->zdSharedObj ? app->zdSharedObj->value("saveCount").toInt(0) : 0; }
    int events(const QString& function) const { return int(extensions.functions(analytics).count(function)); }
};

TEST_F(DeviceSave, AndroidHandsTheBridgeAnOpaqueRedBlueExchangedCopy)
{
    const int countBefore = saveCount();
    exportToDevice();
    EXPECT_TRUE(app->isProcessingOpened);
    const gfx::SharedBitmap sent = handedToBridge();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->width(), 3);
    // Traced for 0x80112233: alpha becomes FF, red 11 and blue 33 change places and green 22
    // stays. Pixel (2, 1) is the last one of the 3 x 2 picture.
    EXPECT_EQ(sent->pixel(2, 1), 0xFF332211u);
    EXPECT_FALSE(sent->transparent());
    EXPECT_EQ(historyImage()->pixel(0, 0), kPixel) << "the history's picture is untouched";

    extensions.emitStatus(bridge, Save::STATUS_SAVED);
    EXPECT_EQ(app->androidnative, nullptr) << "the bridge is released at its answer";
    // The bridge is gone within the status call itself, while the overlay and the toast are
    // checked after one more frame.
    scheduler.runFrame();
    EXPECT_FALSE(app->isProcessingOpened);
    EXPECT_EQ(toastTexts(), QStringList{"Your photo is saved to Gallery"});
    EXPECT_EQ(saveCount(), countBefore + 1);
    EXPECT_EQ(extensions.disposed(bridge), 1);
}

// One way an export can go. fallbackUsed and saved are the expected results, the other fields set
// the scene; bridgeThrows comes last with a default so that rows can leave it out.
struct RoadCase {
    const char* name;
    bool bridgeMissing;
    const char* status;     // the bridge's answer, when it is there
    FakePhotoLibraryHost::Answer fallback;
    bool fallbackUsed;
    bool saved;
    // The bridge is there but its save call fails.
    bool bridgeThrows = false;
};

// An error, a missing bridge or a failing call leads to the photo library. An unknown status does
// not: in the "done?" row the library would answer Complete, yet it must not be asked and the
// export ends in a warning.
const RoadCase kRoads[] = {
    {"err_then_fallback_saves", false, "err", FakePhotoLibraryHost::Answer::Complete, true, true},
    {"missing_bridge_falls_back", true, "", FakePhotoLibraryHost::Answer::Complete, true, true},
    {"failing_fallback_warns", false, "err", FakePhotoLibraryHost::Answer::Error, true, false},
    {"missing_bridge_and_failing_fallback_warn", true, "", FakePhotoLibraryHost::Answer::Error, true, false},
    {"unknown_status_is_no_success", false, "done?", FakePhotoLibraryHost::Answer::Complete, false, false},
    {"refusing_bridge_falls_back", false, "", FakePhotoLibraryHost::Answer::Complete, true, true, true},
};

class DeviceSaveRoads : public DeviceSave, public ::testing::WithParamInterface<RoadCase> {};

TEST_P(DeviceSaveRoads, EndInOneToastAndCountOnlyASave)
{
    const RoadCase& c = GetParam();
    if (c.bridgeMissing)
        extensions.missing.insert(bridge);
    if (c.bridgeThrows)
        extensions.throwing.insert(bridge + "/" + saveCall);
    photoLibrary.answer = c.fallback;
    const int countBefore = saveCount();
    const int eventsBefore = events("trackEvent");

    exportToDevice();
    // A bridge that is missing or has thrown gives no answer, so no status is sent for it.
    if (!c.bridgeMissing && !c.bridgeThrows)
        extensions.emitStatus(bridge, QLatin1String(c.status));
    // Long enough for the 300 ms pause before the fallback and the frames around it.
    scheduler.advance(400);

    ASSERT_EQ(photoLibrary.added.size(), c.fallbackUsed ? 1u : 0u);
    if (c.fallbackUsed) {
        EXPECT_EQ(photoLibrary.added.front(), historyImage()) << "the fallback gets the picture itself, unswapped";
    }
    EXPECT_FALSE(app->isProcessingOpened);
    EXPECT_EQ(toastTexts(), QStringList{c.saved ? QStringLiteral("Your photo is saved to Gallery")
                                                : qtTrId("error_try_again") + " (warning)"});
    EXPECT_EQ(saveCount(), countBefore + (c.saved ? 1 : 0));
    EXPECT_EQ(events("trackEvent"), eventsBefore + (c.saved ? 1 : 0));
    EXPECT_EQ(bar->cameraRoll, nullptr);
}

// The row names become test names, so they have to be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Table, DeviceSaveRoads, ::testing::ValuesIn(kRoads),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DeviceSave, WithoutALibraryToAddToNothingVisibleHappensButTheSavePageViewIsSent)
{
    // The bridge itself is still available, but it must not be called either; the page view is the
    // one trace the export leaves.
    photoLibrary.canAdd = false;
    const int viewsBefore = events("trackPageView");
    exportToDevice();
    scheduler.advance(1000);
    EXPECT_FALSE(app->isProcessingOpened);
    EXPECT_TRUE(toastTexts().isEmpty());
    EXPECT_EQ(extensions.lastCall(bridge, saveCall), nullptr);
    EXPECT_EQ(events("trackPageView"), viewsBefore + 1);
}

TEST_F(DeviceSave, APictureInFlightOutlivesItsHistoryEntry)
{
    // Hold keeps the library's answer back until answerHeld(), so the history can be cleared in
    // between. The library's shared pointer must keep the picture alive, and the late answer must
    // still end in a success toast.
    photoLibrary.answer = FakePhotoLibraryHost::Answer::Hold;
    exportToDevice();
    const gfx::SharedBitmap sent = handedToBridge();
    ASSERT_TRUE(sent);
    extensions.emitStatus(bridge, Save::STATUS_ERROR);
    scheduler.advance(400);
    ASSERT_EQ(photoLibrary.added.size(), 1u);
    // A new import clears the history while the library still writes.
    app->history->clearHistory();
    EXPECT_EQ(photoLibrary.added.front()->pixel(1, 1), kPixel);
    EXPECT_EQ(sent->pixel(1, 1), 0xFF332211u);
    photoLibrary.answerHeld(true);
    scheduler.runFrame();
    EXPECT_EQ(toastTexts(), QStringList{"Your photo is saved to Gallery"});
}

TEST_F(DeviceSave, TwoSavesInARowEachEndOnce)
{
    const int countBefore = saveCount();
    exportToDevice();
    extensions.emitStatus(bridge, Save::STATUS_SAVED);
    scheduler.runFrame();
    exportToDevice();
    extensions.emitStatus(bridge, Save::STATUS_SAVED);
    scheduler.advance(100);
    EXPECT_EQ(toastTexts(), QStringList(2, QStringLiteral("Your photo is saved to Gallery")));
    EXPECT_EQ(saveCount(), countBefore + 2);
    // Two disposals for two exports: a bridge is not kept from one save to the next.
    EXPECT_EQ(extensions.disposed(bridge), 2);
}

// Checks both limits to the millisecond. After two frames the bridge has nothing at 99 ms and the
// copy at 100; after the error and one frame the library has nothing at 299 ms and the picture at
// 300.
TEST_F(DeviceSave, TheCopyWaitsForTheOverlayAndTheFallbackWaitsThreeHundredMilliseconds)
{
    bar->controlSavedToApplyed(QStringLiteral("device"));
    scheduler.runFrame();
    scheduler.runFrame();
    EXPECT_TRUE(app->isProcessingOpened) << "the overlay opens first";
    scheduler.advance(99);
    EXPECT_FALSE(handedToBridge());
    scheduler.advance(1);
    ASSERT_TRUE(handedToBridge());

    extensions.emitStatus(bridge, Save::STATUS_ERROR);
    scheduler.runFrame();
    scheduler.advance(299);
    EXPECT_TRUE(photoLibrary.added.empty());
    scheduler.advance(1);
    EXPECT_EQ(photoLibrary.added.size(), 1u);
}

// The same export on iOS. The device version is set before start(), so the app already starts as
// an iPad app.
class IPadDeviceSave : public DeviceSave {
protected:
    void SetUp() override
    {
        device.version = QStringLiteral("iPhone OS IOS 16");
        bridge = IOSApplicationSettings::EXTENSION_ID;
        saveCall = QStringLiteral("SaveImage");
        analytics = GATracker::IOS_EXTENSION_ID;
        start();
    }
};

TEST_F(IPadDeviceSave, HandsTheExtensionThePictureItselfAndSaysCameraRoll)
{
    exportToDevice();
    // Compares pointers: this road hands over the history's own bitmap, with no exchanged copy in
    // between.
    EXPECT_EQ(handedToBridge(), historyImage());
    extensions.emitStatus(bridge, IOSApplicationSettings::STATUS_SAVED);
    scheduler.runFrame();
    EXPECT_EQ(toastTexts(), QStringList{"Your photo is saved to Camera Roll"});
    EXPECT_EQ(app->iossettingsnative, nullptr);
}

TEST_F(IPadDeviceSave, AFailingSaveImageFallsBackToThePhotoLibrary)
{
    // The failing call replaces a status, so the fallback has to start without any answer from the
    // extension.
    extensions.throwing.insert(bridge + "/SaveImage");
    exportToDevice();
    scheduler.advance(400);
    ASSERT_EQ(photoLibrary.added.size(), 1u);
    EXPECT_EQ(toastTexts(), QStringList{"Your photo is saved to Camera Roll"});
}

} // namespace

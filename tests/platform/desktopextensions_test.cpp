/*
 * Checks which native extensions DesktopExtensionHost offers and how their contexts answer. The
 * fixture hands the host a manual scheduler, a file chooser and a picture writer that read the
 * fixture's fields, so a test sets the outcome first and then makes the call. Some calls return a
 * value at once, while outcomes arrive as status signals once scheduler.runDue() has run. Tests
 * collect those signals as strings and compare them in order.
 */
#include <gtest/gtest.h>

#include "platform/AnalyticsTransport.h"
#include "platform/DesktopExtensions.h"
#include "platform/ManualScheduler.h"

using platform::DesktopExtensionHost;

namespace {

class NoTransport final : public platform::AnalyticsTransport {
public:
    void post(const QUrl&, const QByteArray&) override {}
};

class DesktopExtensions : public ::testing::Test {
protected:
    // The scheduler, the transport and the fields used by the callbacks are declared before the
    // host, so they are built before it and destroyed after it.
    platform::ManualScheduler scheduler;
    NoTransport transport;
    QString chosenFile;
    bool writerSucceeds = true;
    std::vector<std::pair<std::uint32_t, bool>> written; // first pixel, red/blue exchanged
    // The callbacks read chosenFile and writerSucceeds when they are invoked, not when the host is
    // built, so a test can change both between calls.
    DesktopExtensionHost host{DesktopExtensionHost::Services{
        &scheduler,
        [this] { return chosenFile; },
        [this](const gfx::Bitmap& picture, bool exchanged) {
            written.push_back({picture.pixel(0, 0), exchanged});
            return writerSucceeds;
        },
        &transport, QString(), "ZandrelPad"}};

    // Statuses of `context`, as "code level".
    std::shared_ptr<QStringList> heard(platform::ExtensionContext& context)
    {
        // The list is shared with the connected lambda, so it stays readable after the context has
        // been destroyed.
        auto seen = std::make_shared<QStringList>();
        QObject::connect(&context, &platform::ExtensionContext::status,
                         [seen](const QString& code, const QString& level) { *seen << code + ' ' + level; });
        return seen;
    }
    static QVariant bitmap(std::uint32_t argb)
    {
        // All pixels have the same colour, so the single pixel that the writer records identifies
        // the picture.
        return QVariant::fromValue(gfx::SharedBitmap(std::make_shared<const gfx::Bitmap>(2, 2, false, argb)));
    }
};

} // namespace

TEST_F(DesktopExtensions, WhichExtensionsExist)
{
    for (const char* id : {"com.vesk.VeskCustomGallery", "com.zandrel.ZandrelPad.CameraSave",
                           "com.vesk.IOSApplicationSettings.Settings", "com.vesk.android.gatracker",
                           "com.vesk.ios.gatracker"})
        EXPECT_TRUE(host.createExtensionContext(id, {})) << id;
    EXPECT_FALSE(host.createExtensionContext("com.facebook.sdk", {}));
    // With a null transport the tracker id is refused like an unknown one, although the same id
    // succeeds on the fixture's host.
    DesktopExtensionHost noAnalytics({&scheduler, {}, {}, nullptr, {}, {}});
    EXPECT_FALSE(noAnalytics.createExtensionContext("com.vesk.android.gatracker", {}));
}

TEST_F(DesktopExtensions, GalleryGrantsEverythingAndItsCameraIsAChosenFile)
{
    auto gallery = host.createExtensionContext("com.vesk.VeskCustomGallery", {});
    auto seen = heard(*gallery);
    EXPECT_EQ(gallery->call("checkPermission", {"android.permission.INTERNET"}), QVariant(true));
    gallery->call("requestPermissions", {QStringList{"android.permission.INTERNET"}});
    // The permission answer is queued on the scheduler, so a caller never hears it from inside its
    // own call.
    EXPECT_TRUE(seen->isEmpty());
    scheduler.runDue();
    EXPECT_EQ(*seen, QStringList{"onRequestPermissionsResult "});

    chosenFile = "/home/u/Pictures/a.jpg";
    gallery->call("openCamera", {});
    scheduler.runDue();
    // An empty path from the chooser stands for a cancelled dialog and turns the second answer
    // into CANCEL.
    chosenFile.clear();
    gallery->call("openCamera", {});
    scheduler.runDue();
    EXPECT_EQ(seen->mid(1), (QStringList{"CAMERA /home/u/Pictures/a.jpg", "CANCEL "}));
}

TEST_F(DesktopExtensions, AndroidSaveWritesTheExchangedPictureAndAnswersItsOutcome)
{
    auto save = host.createExtensionContext("com.zandrel.ZandrelPad.CameraSave", {});
    auto seen = heard(*save);
    EXPECT_EQ(save->call("isImagePickerAvailable", {}), QVariant(true));
    // The pixel reaches the writer as it was given, 0xFF0000FF, together with the flag true; the
    // writer is told of the exchange and the pixel is not altered beforehand.
    save->call("saveBitmapData", {bitmap(0xFF0000FF), true});
    scheduler.runDue();
    writerSucceeds = false;
    save->call("saveBitmapData", {bitmap(0xFF00FF00), true});
    scheduler.runDue();
    // A variant without a bitmap answers "err" before the writer is reached. Three saves therefore
    // give three statuses but only two written entries.
    save->call("saveBitmapData", {QVariant(), true});
    scheduler.runDue();
    EXPECT_EQ(*seen, (QStringList{"saved ", "err ", "err "}));
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[0], (std::pair<std::uint32_t, bool>{0xFF0000FF, true}));

    chosenFile = "/p/b.png";
    save->call("browseForImage", {false});
    scheduler.runDue();
    EXPECT_EQ(seen->last(), "PICKED /p/b.png");
}

TEST_F(DesktopExtensions, IosSettingsSaveTheHistoryImageUnchangedAndPickAFile)
{
    auto settings = host.createExtensionContext("com.vesk.IOSApplicationSettings.Settings", {});
    auto seen = heard(*settings);
    settings->call("StatusbarHidden", {"YES"});
    EXPECT_EQ(settings->call("isSupportedSocialShare", {}), QVariant(false));
    settings->call("SaveImage", {bitmap(0xFF112233)});
    chosenFile = "/p/c.jpg";
    EXPECT_EQ(settings->call("displayImagePicker", {QRectF(0, 0, 1, 1), 2560, 1920}), QVariant(true));
    // One run delivers both answers in the order of the calls: first the save, then the picked
    // file.
    scheduler.runDue();
    EXPECT_EQ(*seen, (QStringList{"saved ", "picked /p/c.jpg"}));
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0], (std::pair<std::uint32_t, bool>{0xFF112233, false}));
}

TEST_F(DesktopExtensions, ADisposedContextAnswersNothingMore)
{
    auto save = host.createExtensionContext("com.zandrel.ZandrelPad.CameraSave", {});
    auto seen = heard(*save);
    // Saving is deferred as a whole, so disposing before the scheduler runs prevents the write as
    // well as the status.
    save->call("saveBitmapData", {bitmap(0xFF000000), true});
    save->dispose();
    scheduler.runDue();
    EXPECT_TRUE(seen->isEmpty());
    EXPECT_TRUE(written.empty());
    // And one dropped before its answer is due is simply gone.
    auto gallery = host.createExtensionContext("com.vesk.VeskCustomGallery", {});
    gallery->call("requestPermissions", {QStringList{}});
    gallery.reset();
    scheduler.runDue();
}

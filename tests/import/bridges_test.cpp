/*
 * Drives three native-extension bridges (gallery, save and iOS settings) against a fake extension
 * host and a scheduler that moves only when a test moves it. A test sets up the host with results,
 * missing extensions or throwing functions, calls a bridge, and reads the recorded calls back from
 * the host. Traffic the other way starts with emitStatus and reaches the test through the bridge's
 * status signal or a pick callback. Answers a bridge defers appear only once the scheduler is
 * advanced or told to run what is due. Contexts are shared beyond a single object, so each test
 * has to end with them disposed of.
 */
#include <QCoreApplication>
#include <gtest/gtest.h>

#include "import/IOSApplicationSettings.h"
#include "import/Save.h"
#include "import/VeskGallery.h"
#include "platform/ManualScheduler.h"
#include "tests/support/FakeExtensions.h"

namespace {

const QString kGallery = VeskGallery::EXTENSION_ID;
const QString kSave = Save::EXTENSION_ID;
const QString kIos = IOSApplicationSettings::EXTENSION_ID;

class Bridges : public ::testing::Test {
protected:
    platform::ManualScheduler scheduler;
    FakeExtensionHost host;
    // Holds plain pointers to the two members above, which are declared first and so are destroyed
    // after it.
    platform::Platform services;

    void SetUp() override
    {
        services.scheduler = &scheduler;
        services.extensions = &host;
    }
    void TearDown() override
    {
        // The class-wide instances must not outlive this test's host.
        VeskGallery::getInstance(services)->dispose();
        IOSApplicationSettings::getInstance(services)->dispose();
        // A temporary is enough here: Save objects share one context, so disposing through any of
        // them releases it.
        Save(services).dispose();
        // Objects released with deleteLater go away only when this event is delivered. No event
        // loop runs in these tests, so it is sent by hand while the host and scheduler still
        // exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The statuses a bridge passes on, as "code level".
    template <typename Bridge>
    std::shared_ptr<QStringList> heard(Bridge& bridge)
    {
        // Shared between the caller and the connected lambda, so the list stays valid whichever of
        // them lets go first.
        auto seen = std::make_shared<QStringList>();
        // An empty level still leaves the separating space, which is why a bare "saved" is
        // expected below as "saved ".
        QObject::connect(&bridge, &platform::NativeBridge::status,
                         [seen](const QString& code, const QString& level) { *seen << code + ' ' + level; });
        return seen;
    }
};

} // namespace

TEST_F(Bridges, TheGalleryIsOneInstanceUntilDisposedOf)
{
    auto first = VeskGallery::getInstance(services);
    EXPECT_EQ(VeskGallery::getInstance(services), first);
    EXPECT_EQ(host.created(kGallery), 1);
    first->dispose();
    EXPECT_EQ(host.disposed(kGallery), 1);
    // Disposal clears the class-wide instance, so this call builds a new bridge and the host's
    // count of created contexts goes from 1 to 2.
    auto second = VeskGallery::getInstance(services);
    EXPECT_NE(second, first);
    EXPECT_TRUE(second->hasContext());
    EXPECT_EQ(host.created(kGallery), 2);
}

TEST_F(Bridges, TheGalleryCallsItsFunctionsByName)
{
    auto gallery = VeskGallery::getInstance(services);
    host.setResult(kGallery, "checkPermission", true);
    EXPECT_TRUE(gallery->checkPermission("android.permission.INTERNET"));
    gallery->requestPermissions({"a", "b"});
    gallery->openCamera();
    gallery->closeGallery();
    // The host logs calls in order, and setResult adds nothing to that log.
    EXPECT_EQ(host.functions(kGallery),
              (QStringList{"checkPermission", "requestPermissions", "openCamera", "closeGallery"}));
    EXPECT_EQ(host.lastCall(kGallery, "checkPermission")->arguments, QVariantList{"android.permission.INTERNET"});
    // The permissions travel as one list in argument 0, not as one argument for each permission.
    EXPECT_EQ(host.lastCall(kGallery, "requestPermissions")->arguments.value(0).toStringList(),
              (QStringList{"a", "b"}));
}

TEST_F(Bridges, TheGalleryAnswersONCREATEItselfAndPassesEveryOtherStatusOn)
{
    auto gallery = VeskGallery::getInstance(services);
    auto seen = heard(*gallery);
    host.emitStatus(kGallery, "ONCREATE");
    EXPECT_TRUE(seen->isEmpty());
    // ONCREATE starts a delay of 50: at 49 nothing has been called yet, and one more step makes
    // the bridge call serializeItems.
    scheduler.advance(49);
    EXPECT_FALSE(host.functions(kGallery).contains("serializeItems"));
    scheduler.advance(1);
    EXPECT_EQ(host.functions(kGallery), QStringList{"serializeItems"});

    host.emitStatus(kGallery, "CAMERA", "/sdcard/DCIM/a.jpg");
    host.emitStatus(kGallery, "onRequestPermissionsResult");
    // ONCREATE is absent because the bridge kept it to itself. The second entry ends in a space
    // because its level is empty.
    EXPECT_EQ(*seen, (QStringList{"CAMERA /sdcard/DCIM/a.jpg", "onRequestPermissionsResult "}));
}

TEST_F(Bridges, AMissingGalleryDoesNothingAndIsTriedAgainNextTime)
{
    host.missing.insert(kGallery);
    auto gallery = VeskGallery::getInstance(services);
    ASSERT_TRUE(gallery);
    // A caller still gets a usable object. Its calls answer false or do nothing, and none of them
    // reaches the host.
    EXPECT_FALSE(gallery->hasContext());
    EXPECT_FALSE(gallery->checkPermission("android.permission.INTERNET"));
    gallery->requestPermissions({"x"});
    gallery->openCamera();
    EXPECT_TRUE(host.calls().empty());

    host.missing.clear();
    // An instance without a context is not kept for reuse, so an extension that turns up later is
    // found without a dispose in between.
    auto later = VeskGallery::getInstance(services);
    EXPECT_NE(later, gallery);
    EXPECT_TRUE(later->hasContext());
}

TEST_F(Bridges, SaveBridgesShareOneContextUntilOneDisposesOfIt)
{
    Save a(services);
    Save b(services);
    EXPECT_EQ(host.created(kSave), 1);
    // This drops the shared context even though b still exists, so c has to have a second one
    // created.
    a.dispose();
    Save c(services);
    EXPECT_EQ(host.created(kSave), 2);
    EXPECT_TRUE(c.hasContext());
}

TEST_F(Bridges, BrowseForImageAsksForThePickerFirst)
{
    Save save(services);
    // No result is set for the availability question, which counts as no picker, so the bridge
    // stops before calling browseForImage on the native side.
    EXPECT_FALSE(save.browseForImage());
    EXPECT_EQ(host.functions(kSave), QStringList{"isImagePickerAvailable"});

    host.setResult(kSave, "isImagePickerAvailable", true);
    auto seen = heard(save);
    EXPECT_TRUE(save.browseForImage());
    EXPECT_EQ(host.lastCall(kSave, "browseForImage")->arguments, QVariantList{false});
    host.emitStatus(kSave, "PICKED", "file:///sdcard/a.jpg");
    EXPECT_EQ(*seen, QStringList{"PICKED file:///sdcard/a.jpg"});
}

TEST_F(Bridges, BmpSaveHandsTheBitmapOverAndEveryStatusButSavedIsAFailure)
{
    Save save(services);
    auto seen = heard(save);
    auto bitmap = std::make_shared<const gfx::Bitmap>(3, 2, false, 0xFF102030);
    save.bmpSave(bitmap);
    const FakeExtensionHost::Call* call = host.lastCall(kSave, "saveBitmapData");
    ASSERT_TRUE(call);
    // Compares the shared pointers, so the extension must receive the very same bitmap and not an
    // equal copy.
    EXPECT_EQ(call->arguments.value(0).value<gfx::SharedBitmap>(), bitmap);
    EXPECT_EQ(call->arguments.value(1), QVariant(true));
    host.emitStatus(kSave, "saved");
    EXPECT_EQ(*seen, QStringList{"saved "});

    EXPECT_TRUE(Save::isSaved("saved"));
    // The match is exact: "SAVED" differs only in case and still counts as a failure, as does an
    // empty code.
    for (const char* code : {"err", "", "SAVED", "CANCEL", "onRequestPermissionsResult"})
        EXPECT_FALSE(Save::isSaved(code)) << code;
}

TEST_F(Bridges, ASaveWithoutTheExtensionAnswersErrOnTheNextTurn)
{
    // Set before the Save is built, because the constructor is what asks the host for the context.
    host.missing.insert(kSave);
    Save save(services);
    EXPECT_FALSE(save.browseForImage());
    auto seen = heard(save);
    save.bmpSave(std::make_shared<const gfx::Bitmap>(1, 1));
    EXPECT_TRUE(seen->isEmpty()) << "not from inside the call";
    scheduler.runDue();
    EXPECT_EQ(*seen, QStringList{"err "});
}

TEST_F(Bridges, TheIosExtensionIsUsableAgainAfterDispose)
{
    auto settings = IOSApplicationSettings::getInstance(services);
    settings->StatusbarHidden("YES");
    EXPECT_EQ(host.lastCall(kIos, "StatusbarHidden")->arguments, QVariantList{"YES"});
    settings->dispose();
    auto again = IOSApplicationSettings::getInstance(services);
    EXPECT_NE(again, settings);
    again->StatusbarHidden("YES");
    // The fake host's log survives the dispose, so it shows one call from each of the two
    // instances.
    EXPECT_EQ(host.functions(kIos), (QStringList{"StatusbarHidden", "StatusbarHidden"}));
    EXPECT_EQ(host.created(kIos), 2);
}

TEST_F(Bridges, TheIosPickerCallsBackOnceWithThePathOrNothing)
{
    auto settings = IOSApplicationSettings::getInstance(services);
    // True means the picker was shown. With any other outcome the callback would be answered with
    // nothing on the next turn.
    host.setResult(kIos, "displayImagePicker", true);
    host.setResult(kIos, "displayCamera", true);
    QStringList answers;
    auto record = [&answers](const QString&, const IOSApplicationSettings::PickResult& r) {
        if (const QString* path = std::get_if<QString>(&r))
            answers << *path;
        else
            answers << "nothing";
    };
    settings->displayImagePicker(record, QRectF(10, 60, 1, 1), 2560, 1920);
    EXPECT_EQ(host.lastCall(kIos, "displayImagePicker")->arguments,
              (QVariantList{QRectF(10, 60, 1, 1), 2560, 1920}));
    host.emitStatus(kIos, "picked", "/var/mobile/a.jpg");
    // The first status used up the callback, so this second path is dropped.
    host.emitStatus(kIos, "picked", "/var/mobile/b.jpg");
    EXPECT_EQ(answers, QStringList{"/var/mobile/a.jpg"});

    settings->displayCamera(record, 1600, 1200);
    EXPECT_EQ(host.lastCall(kIos, "displayCamera")->arguments, (QVariantList{1600, 1200}));
    // Cancelling also completes the request, with a result that holds no path, which record writes
    // down as "nothing".
    host.emitStatus(kIos, "cancelled");
    EXPECT_EQ(answers, (QStringList{"/var/mobile/a.jpg", "nothing"}));
}

TEST_F(Bridges, AnIosPickerThatCannotShowAnswersNothingOnTheNextTurn)
{
    struct Case {
        const char* what;
        bool missing;
        bool throws;
    };
    // The middle case sets neither flag: the extension exists, but with no result prepared
    // displayImagePicker does not report success.
    const Case cases[] = {{"missing extension", true, false}, {"picker not shown", false, false},
                          {"native side throws", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh host for each case keeps the missing and throwing entries of one from leaking
        // into the next.
        FakeExtensionHost local;
        if (c.missing)
            local.missing.insert(kIos);
        // Throwing functions are keyed by extension id, a slash and the function name.
        if (c.throws)
            local.throwing.insert(kIos + "/displayImagePicker");
        services.extensions = &local;
        auto settings = IOSApplicationSettings::getInstance(services);
        int calls = 0;
        bool empty = false;
        settings->displayImagePicker(
            [&](const QString&, const IOSApplicationSettings::PickResult& r) {
                ++calls;
                empty = std::holds_alternative<std::monostate>(r);
            },
            QRectF(), 100, 100);
        // The callback must not run inside displayImagePicker itself, even when failure is already
        // known.
        EXPECT_EQ(calls, 0);
        scheduler.runDue();
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(empty);
        // The instance has to go before local leaves scope at the end of this pass. After that,
        // services must point at the fixture's host again, because teardown uses it.
        settings->dispose();
        services.extensions = &host;
    }
}

TEST_F(Bridges, IosSaveImagePassesItsOutcomeOnAndAMissingExtensionIsAnError)
{
    auto settings = IOSApplicationSettings::getInstance(services);
    auto seen = heard(*settings);
    auto picture = std::make_shared<const gfx::Bitmap>(2, 2);
    settings->SaveImage(picture);
    EXPECT_EQ(host.lastCall(kIos, "SaveImage")->arguments.value(0).value<gfx::SharedBitmap>(), picture);
    host.emitStatus(kIos, "err");
    EXPECT_EQ(*seen, QStringList{"err "});
    EXPECT_FALSE(IOSApplicationSettings::isSaved("err"));
    EXPECT_TRUE(IOSApplicationSettings::isSaved("saved"));

    // The live instance already has its context, so marking the extension missing matters only
    // once a new instance is created.
    settings->dispose();
    host.missing.insert(kIos);
    auto missing = IOSApplicationSettings::getInstance(services);
    auto missingSeen = heard(*missing);
    missing->SaveImage(picture);
    // A plain question is answered false at once, while the failed save reports "err" through the
    // scheduler.
    EXPECT_FALSE(missing->isSupportedSocialShare());
    scheduler.runDue();
    EXPECT_EQ(*missingSeen, QStringList{"err "});
}

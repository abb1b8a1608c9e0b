// The application's import controller over the native extensions: each picker of
// either platform, its answer, and the end of the pick that releases its bridge.
#include <functional>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include "app/History.h"
#include "import/IOSApplicationSettings.h"
#include "import/Save.h"
#include "import/Upload.h"
#include "import/VeskGallery.h"
#include "tests/support/AppFixture.h"
#include "tests/support/PhotoFiles.h"

namespace {

const QString kPicker = Save::EXTENSION_ID;
const QString kGallery = VeskGallery::EXTENSION_ID;
const QString kIos = IOSApplicationSettings::EXTENSION_ID;

// The application runs in edit mode with one photo on disk. The counters follow the two signals
// that end a pick, so a test can tell a finished import from a cancelled one and also notice a
// signal sent twice.
class AppUpload : public AppFixture {
protected:
    QTemporaryDir dir;
    QString photo;
    int completes = 0;
    int cancels = 0;

    void SetUp() override
    {
        photo = dir.filePath("picked.jpg");
        QFile f(photo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The stored picture is 80 by 60 with EXIF orientation 6, so an import that honours the
        // tag turns it a quarter clockwise into 60 by 80.
        f.write(photofiles::jpegWithExif(photofiles::quarters(80, 60), false, 6));
        f.close();
        startAppInEdit();
        QObject::connect(app->upload.get(), &Upload::upload_complate, [this] { ++completes; });
        QObject::connect(app->upload.get(), &Upload::upload_cancel, [this] { ++cancels; });
    }

    // Holds when the three native bridge pointers are all null, so a pick that ended without
    // dropping its bridge shows up whichever platform it was for.
    bool noBridgeLeft() const { return !app->androidnative && !app->androidVskCustomGallery && !app->iossettingsnative; }
};

// One row per way to pick a photo. The tests loop over the rows and hold each one to the same
// expectations; the strings are matched against what the fake extension host records, or are
// emitted through it.
struct Source {
    const char* name;
    QString extension;
    // Starts the pick; the native side is then asked to show its picker.
    std::function<void(Upload&)> start;
    QString shownBy;
    // The codes the native side answers a photo and a cancel with.
    QString picked;
    QString cancelled;
    // Whether the native side can say at once that it shows no picker (the camera cannot).
    bool mayRefuse;
};

// The two Android rows use different extensions, while the two iPad rows share one and differ in
// the function called. That is why shownBy is kept beside the extension.
const Source kSources[] = {
    {"Android photo library", kPicker, [](Upload& u) { u.browseNativeAndroid(true, false); }, "browseForImage",
     "picked", "CANCEL", true},
    {"Android camera", kGallery, [](Upload& u) { u.browseNativeAndroid(true, true); }, "openCamera", "picked",
     "CANCEL", false},
    {"iPad photo library", kIos, [](Upload& u) { u.browseNativeIOS(true, false, QRectF(100, 60, 1, 1)); },
     "displayImagePicker", IOSApplicationSettings::STATUS_PICKED, IOSApplicationSettings::STATUS_CANCELLED, true},
    {"iPad camera", kIos, [](Upload& u) { u.browseNativeIOS(true, true); }, "displayCamera",
     IOSApplicationSettings::STATUS_PICKED, IOSApplicationSettings::STATUS_CANCELLED, true},
};

// Sets the answers on which a picker counts as shown. The Android camera has no entry here, in
// line with the false mayRefuse in its row.
void letPickersShow(FakeExtensionHost& extensions)
{
    extensions.setResult(kPicker, "isImagePickerAvailable", true);
    extensions.setResult(kIos, "displayImagePicker", true);
    extensions.setResult(kIos, "displayCamera", true);
}

} // namespace

TEST_F(AppUpload, EveryPickerBringsItsPhotoIntoTheHistory)
{
    letPickersShow(extensions);
    for (const Source& s : kSources) {
        SCOPED_TRACE(s.name);
        const int before = completes;
        s.start(*app->upload);
        EXPECT_TRUE(extensions.functions(s.extension).contains(s.shownBy));
        // An Android answer may carry the "file://" prefix; the iPad answers a bare path.
        extensions.emitStatus(s.extension, s.picked, s.extension == kIos ? photo : "file://" + photo);
        // The completion signal comes from a timer, so the test clock has to move on before the
        // counter is read.
        scheduler.advance(100);
        EXPECT_EQ(completes, before + 1);
        // There is still one entry after the fourth source, because an import replaces the history
        // and does not add to it.
        ASSERT_EQ(app->history->historyList.size(), 1u);
        const gfx::Bitmap& full = *app->history->historyList.at(0).actionImage;
        EXPECT_EQ(QSize(full.width(), full.height()), QSize(60, 80));
        EXPECT_TRUE(noBridgeLeft());
        EXPECT_FALSE(app->isProcessingOpened);
    }
    EXPECT_EQ(cancels, 0);
    EXPECT_EQ(extensions.lastCall(kPicker, "browseForImage")->arguments, QVariantList{false});
    EXPECT_TRUE(extensions.functions(kGallery).contains("closeGallery"));
    // The anchor rectangle comes first, then the size limit. The camera call below carries the
    // size limit alone.
    EXPECT_EQ(extensions.lastCall(kIos, "displayImagePicker")->arguments,
              (QVariantList{QRectF(100, 60, 1, 1), app->defaultResizeWidth, app->defaultResizeHeight}));
    EXPECT_EQ(extensions.lastCall(kIos, "displayCamera")->arguments,
              (QVariantList{app->defaultResizeWidth, app->defaultResizeHeight}));
}

TEST_F(AppUpload, ACancelledPickLeavesTheHistoryAndReleasesItsBridge)
{
    letPickersShow(extensions);
    for (const Source& s : kSources) {
        SCOPED_TRACE(s.name);
        const int before = cancels;
        // The overlay is opened by hand so that finding it closed below is the work of the cancel
        // and not just its starting state.
        app->openProgressPanel("x");
        s.start(*app->upload);
        extensions.emitStatus(s.extension, s.cancelled);
        scheduler.advance(100);
        EXPECT_EQ(cancels, before + 1);
        EXPECT_TRUE(app->history->historyList.empty());
        EXPECT_TRUE(noBridgeLeft());
        EXPECT_FALSE(app->isProcessingOpened);
    }
    EXPECT_EQ(completes, 0);
}

TEST_F(AppUpload, AMissingRefusingOrFailingExtensionEndsThePickAtOnce)
{
    // Starts picks without emitting any status, so the cancel has to come from the start of the
    // pick itself. The exact count also catches a failure reported twice.
    auto eachEndsInCancel = [this](bool onlyThoseThatMayRefuse) {
        for (const Source& s : kSources) {
            if (onlyThoseThatMayRefuse && !s.mayRefuse)
                continue;
            SCOPED_TRACE(s.name);
            const int before = cancels;
            app->openProgressPanel("x");
            s.start(*app->upload);
            scheduler.advance(100);
            EXPECT_EQ(cancels, before + 1);
            EXPECT_FALSE(app->isProcessingOpened);
        }
    };
    extensions.setResult(kPicker, "isImagePickerAvailable", false);
    extensions.setResult(kIos, "displayImagePicker", false);
    extensions.setResult(kIos, "displayCamera", false);
    // Three of the four rows run in this round; the Android camera is left out because it has no
    // refusal to give.
    eachEndsInCancel(true);
    // Every picker can fail as the native side is asked to show it.
    letPickersShow(extensions);
    // The pickers were just set to show again, so the cancel now comes from the throwing call and
    // not from an earlier refusal.
    for (const Source& s : kSources)
        extensions.throwing.insert(s.extension + "/" + s.shownBy);
    eachEndsInCancel(false);
    for (const QString& id : {kPicker, kGallery, kIos})
        extensions.missing.insert(id);
    eachEndsInCancel(false);
    // The three rounds started eleven picks (3 + 4 + 4), and none of them may have imported
    // anything.
    EXPECT_EQ(completes, 0);
    EXPECT_TRUE(app->history->historyList.empty());
}

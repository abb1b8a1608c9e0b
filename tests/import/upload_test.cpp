/*
 * Drives the import controller on its own, with fakes for the application, the native bridges and
 * the downloader, and checks what reaches the history. A photo enters as a file, a web address or
 * a native picker's answer; it is then decoded, turned, fitted and stored, and a completion signal
 * follows on a timer. Failures end in one of two ways, a toast or a cancel signal, and the tests
 * keep these apart. Time moves only when a test advances the fake clock, so signals must be
 * counted after an advance. Reload depends on which source the last successful import left behind.
 */
#include <array>
#include <functional>
#include <memory>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/SharedPath.h"
#include "import/Upload.h"
#include "tests/import/UploadFakes.h"
#include "tests/support/PhotoFiles.h"

using namespace photofiles;

namespace {

// The turn that a picture is expected to have received, named by its effect and not by its EXIF
// number.
enum class Corners { Upright, Clockwise, CounterClockwise, Half };

// The corner colours of quarters() after a turn: top-left, top-right, bottom-left, bottom-right.
std::array<std::uint32_t, 4> cornersAfter(Corners turn)
{
    constexpr std::uint32_t R = 0xFF0000, G = 0x00FF00, B = 0x0000FF, K = 0x000000;
    switch (turn) {
    case Corners::Upright: return {R, G, B, K};
    // After a clockwise turn the old bottom-left corner is at the top left. Red, green, blue,
    // black therefore becomes blue, red, black, green, read row by row.
    case Corners::Clockwise: return {B, R, K, G};
    case Corners::CounterClockwise: return {G, K, R, B};
    case Corners::Half: return {K, B, G, R};
    }
    // Reached only for a value outside the enumerators. Its four zeros would read as black
    // corners.
    return {};
}

// Samples the middle of each quarter, away from the edges where JPEG compression and scaling mix
// the colours. In a bitmap 80 wide the columns are 20 and 60. The tolerance of 40 absorbs the
// remaining loss and is still far below the 255 between the colours.
void expectCorners(const gfx::Bitmap& b, Corners turn)
{
    const int xs[2] = {b.width() / 4, b.width() * 3 / 4};
    const int ys[2] = {b.height() / 4, b.height() * 3 / 4};
    const auto expected = cornersAfter(turn);
    for (int i = 0; i < 4; ++i) {
        // i % 2 selects the column and i / 2 the row, so i = 2 gives the left column and the lower
        // row, matching the order of cornersAfter().
        const std::uint32_t p = b.pixel(xs[i % 2], ys[i / 2]), e = expected[std::size_t(i)];
        EXPECT_EQ(gfx::alphaOf(p), 255);
        EXPECT_NEAR(gfx::redOf(p), gfx::redOf(e), 40) << "corner " << i;
        EXPECT_NEAR(gfx::greenOf(p), gfx::greenOf(e), 40) << "corner " << i;
        EXPECT_NEAR(gfx::blueOf(p), gfx::blueOf(e), 40) << "corner " << i;
    }
}

QSize sizeOf(const gfx::Bitmap& b) { return {b.width(), b.height()}; }

} // namespace

// The fixture hands its three fakes over to the controller and keeps plain pointers to them. Those
// pointers are valid only while upload lives, so a test that replaced upload would have to fetch
// them again.
class UploadTest : public ::testing::Test {
protected:
    FakeUploadHost* host = nullptr;
    FakeUploadBridges* bridges = nullptr;
    FakeDownloader* web = nullptr;
    std::unique_ptr<Upload> upload;
    QTemporaryDir dir;
    int completes = 0;
    int cancels = 0;

    void SetUp() override
    {
        auto h = std::make_unique<FakeUploadHost>();
        auto b = std::make_unique<FakeUploadBridges>();
        auto d = std::make_unique<FakeDownloader>();
        // The pointers are taken before the moves below, which leave the unique_ptrs null.
        host = h.get();
        bridges = b.get();
        web = d.get();
        // The app's own records in a folder of the test's, as a configured data folder would be.
        host->ownData = dir.filePath("own-data");
        upload = std::make_unique<Upload>(std::move(h), std::move(b), std::move(d));
        // Both signals are counted, so that a test can demand one of them and the absence of the
        // other.
        QObject::connect(upload.get(), &Upload::upload_complate, [this] { ++completes; });
        QObject::connect(upload.get(), &Upload::upload_cancel, [this] { ++cancels; });
    }

    // Writes the bytes and returns the full path. The QFile closes as it goes out of scope, so the
    // content is on disk when the caller gets the path. An existing file of that name is
    // overwritten.
    QString file(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }

    // Imports a file and lets every timer run.
    void importFile(const QByteArray& bytes, const QString& name = "photo.jpg")
    {
        // readFile() may leave work to timers. The 100 ms below cover the 10 ms before the
        // completion signal and the further 10 ms a BMP takes.
        upload->readFile(file(name, bytes));
        host->clock.advance(100);
    }

    // A readable photo inside the app's own data folder, which no import may read.
    QString ownDataFile()
    {
        // The folder lies inside the test's temporary directory and the JPEG is a good one, so its
        // location is the one thing that can make an import refuse it.
        const QString folder = host->ownData;
        QDir().mkpath(folder);
        const QString path = folder + "/own.jpg";
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(encoded(quarters(64, 48), "JPEG"));
        return path;
    }

    // at() throws on an empty history, so a test that has not checked the size fails with an
    // exception and does not read past the end.
    const gfx::Bitmap& entry0() const { return host->history.at(0).full; }

    // Nothing changed and nothing dispatched but what `cancelled` says.
    void expectHistoryUntouched(int clearsBefore)
    {
        // Running the clock first brings out a late signal that should not have been sent.
        host->clock.advance(100);
        EXPECT_EQ(host->historyClears, clearsBefore);
        // One number serves both checks, because a successful import clears the history once and
        // completes once.
        EXPECT_EQ(completes, clearsBefore);
        EXPECT_FALSE(host->overlayOpen);
    }
};

TEST_F(UploadTest, TailSizesForEachOrientationAndOutputSize)
{
    // The turn comes before the fit. A 2000 by 1500 photo with orientation 6 becomes 1500 by 2000,
    // and the limit 1600 by 1200 then scales it by 1200 / 2000 = 0.6 to 900 by 1200. Fractions are
    // cut: 3000 by 2000 into 1280 by 960 gives a height of 853.3, stored as 853. Photos smaller
    // than the limit are not enlarged, and orientations 2, 4, 5 and 7 leave the picture as stored.
    const struct {
        QSize photo;
        bool bigEndian;
        std::uint16_t orientation;
        QSize limit;
        QSize expected;
        Corners corners;
    } cases[] = {
        {{2000, 1500}, false, 6, {1600, 1200}, {900, 1200}, Corners::Clockwise},
        {{2000, 1500}, true, 6, {1600, 1200}, {900, 1200}, Corners::Clockwise},
        {{2000, 1500}, false, 8, {1600, 1200}, {900, 1200}, Corners::CounterClockwise},
        {{2000, 1500}, true, 8, {1600, 1200}, {900, 1200}, Corners::CounterClockwise},
        {{800, 600}, false, 3, {2560, 1920}, {800, 600}, Corners::Half},
        {{800, 600}, true, 3, {2560, 1920}, {800, 600}, Corners::Half},
        {{600, 800}, false, 6, {2560, 1920}, {800, 600}, Corners::Clockwise},
        {{800, 600}, false, 1, {2560, 1920}, {800, 600}, Corners::Upright},
        {{800, 600}, false, 2, {2560, 1920}, {800, 600}, Corners::Upright},
        {{800, 600}, true, 4, {2560, 1920}, {800, 600}, Corners::Upright},
        {{800, 600}, false, 5, {2560, 1920}, {800, 600}, Corners::Upright},
        {{800, 600}, true, 7, {2560, 1920}, {800, 600}, Corners::Upright},
        {{4000, 3000}, false, 6, {2560, 1920}, {1440, 1920}, Corners::Clockwise},
        {{3000, 2000}, true, 1, {1280, 960}, {1280, 853}, Corners::Upright},
        // The limit box is never turned.
        {{1500, 2000}, false, 1, {1600, 1200}, {900, 1200}, Corners::Upright},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.photo.width() << "x" << c.photo.height() << " orientation "
                                        << c.orientation << (c.bigEndian ? " BE" : " LE"));
        host->limit = c.limit;
        // Emptied by hand so that the entry checked below must come from this row.
        host->history.clear();
        importFile(jpegWithExif(quarters(c.photo.width(), c.photo.height()), c.bigEndian, c.orientation));
        ASSERT_EQ(host->history.size(), 1u);
        EXPECT_EQ(sizeOf(entry0()), c.expected);
        expectCorners(entry0(), c.corners);
    }
}

TEST_F(UploadTest, APhotoAtTheOutputSizeIsCopiedNotResampled)
{
    const QByteArray bytes = encoded(quarters(2560, 1920), "JPEG");
    importFile(bytes);
    // JPEG is lossy, so the comparison is with a decode of the same bytes and not with the picture
    // that was encoded. Equality of whole bitmaps would fail if the import had resampled the
    // photo.
    const gfx::Bitmap decoded = gfx::Bitmap::fromImage(QImage::fromData(bytes));
    ASSERT_EQ(host->history.size(), 1u);
    EXPECT_TRUE(entry0() == decoded);

    // Transparency survives where the photo needed neither a turn nor a reduction.
    QImage clear(40, 30, QImage::Format_ARGB32);
    // The alpha is 0x40, about a quarter opaque. The stored pixel must match exactly, so neither a
    // flattening onto a background nor a change of the colour values would pass.
    clear.fill(0x40FF0000);
    importFile(encoded(clear, "PNG"), "clear.png");
    EXPECT_EQ(entry0().pixel(5, 5), 0x40FF0000u);
}

TEST_F(UploadTest, DisplayCopyAndThumbnail)
{
    // The display copy is fitted to its own box, starting from the already limited photo: 638 /
    // 1200 = 0.532, and 900 times that is 478 after the cut. The two small photos fit the box and
    // keep their size.
    const struct {
        QSize photo;
        std::uint16_t orientation;
        QSize limit;
        QSize display;
    } cases[] = {
        // 900 x 1200 into the box 700 x 638 (768 - (60 + 70)).
        {{2000, 1500}, 6, {1600, 1200}, {478, 638}},
        {{300, 200}, 1, {2560, 1920}, {300, 200}},
        {{60, 40}, 1, {2560, 1920}, {60, 40}},
    };
    for (const auto& c : cases) {
        host->limit = c.limit;
        importFile(jpegWithExif(quarters(c.photo.width(), c.photo.height()), false, c.orientation));
        ASSERT_FALSE(host->history.empty());
        const auto& e = host->history.back();
        EXPECT_EQ(host->displayW, 700);
        EXPECT_EQ(host->displayH, 638);
        EXPECT_EQ(sizeOf(e.display), c.display);
        // The thumbnail is 70 by 70 whatever the photo's shape, even for the 60 by 40 one that is
        // smaller than it, and it has to be opaque.
        EXPECT_EQ(sizeOf(e.thumb), QSize(70, 70));
        EXPECT_FALSE(e.thumb.transparent());
    }
}

TEST_F(UploadTest, EntryZeroFirstThenTheEventTenMillisecondsLater)
{
    host->openProgressPanel("Downloading...");
    // No clock has moved when readFile() returns, so the next checks show what happens at once:
    // the entry is stored, the preview reset and the overlay closed. A listener can therefore
    // count on entry zero when the signal arrives.
    upload->readFile(file("a.jpg", encoded(quarters(64, 48), "JPEG")));
    EXPECT_EQ(host->history.size(), 1u);
    EXPECT_EQ(host->historyClears, 1);
    EXPECT_EQ(host->previewResets, 1);
    EXPECT_FALSE(host->overlayOpen);
    EXPECT_EQ(host->events, QStringList{"UPLOAD/UPLOAD_TYPE/CameraRoll"});
    // Stopping at 9 ms and then adding 1 fixes the delay at exactly 10 ms.
    host->clock.advance(9);
    EXPECT_EQ(completes, 0);
    host->clock.advance(1);
    EXPECT_EQ(completes, 1);
    // The controller keeps no bitmaps between imports.
    EXPECT_TRUE(upload->uploadedBitmapData.isNull());
    EXPECT_TRUE(upload->displayedBitmapData.isNull());
    EXPECT_TRUE(upload->thumbBitmapData.isNull());
    EXPECT_EQ(upload->oriantation, std::nullopt);
}

TEST_F(UploadTest, BitmapFilesGoThroughTheFallbackDecoder)
{
    const QImage picture = quarters(30, 20);
    upload->readFile(file("a.bmp", bmpOf(picture)));
    // Unlike a JPEG, a BMP is not in the history when readFile() returns. The first 10 ms bring
    // the entry and the next 10 the completion signal.
    EXPECT_TRUE(host->history.empty());
    host->clock.advance(10);
    ASSERT_EQ(host->history.size(), 1u);
    EXPECT_EQ(completes, 0);
    host->clock.advance(10);
    EXPECT_EQ(completes, 1);
    // This path loses nothing, so pixels are compared exactly. ASSERT stops at the first
    // difference and does not report up to 600 of them.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x)
            ASSERT_EQ(entry0().pixel(x, y), picture.pixel(x, y)) << x << ", " << y;
    // It is the current photo: a reload brings it back.
    upload->mediaReloadHandler();
    host->clock.advance(100);
    EXPECT_EQ(completes, 2);
}

TEST_F(UploadTest, UnreadablePhotosShowTheToastAndKeepTheHistory)
{
    // A good import comes first, so the history has something to lose. It accounts for the one
    // clear and one completion expected further down.
    importFile(encoded(quarters(64, 48), "JPEG"));
    BmpFile huge;
    huge.width = huge.height = 16000;
    const QByteArray broken[] = {
        QByteArray("not a photo at all"),
        encoded(quarters(64, 48), "JPEG").left(20),
        bmpOf(quarters(8, 8)).chopped(10),
        writeBmp(huge),
        QByteArray(),
    };
    // A file beyond the cap is refused before it is read (sparse: it takes no room).
    const QString tooLarge = file("too-large.jpg", encoded(quarters(64, 48), "JPEG"));
    // One byte more than the limit is enough to be refused.
    ASSERT_TRUE(QFile::resize(tooLarge, Upload::MAX_FILE_BYTES + 1));
    std::vector<QString> paths = {tooLarge};
    for (const QByteArray& bytes : broken)
        paths.push_back(file("broken", bytes));
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        host->toasts.clear();
        host->openProgressPanel("x");
        upload->readFile(path);
        ASSERT_EQ(host->toasts.size(), 1u);
        EXPECT_EQ(host->toasts[0].text, Upload::FAILURE_TEXT);
        EXPECT_FALSE(host->toasts[0].trueIcon);
        // A photo that cannot be read is reported by the toast alone; the cancel signal is kept
        // for picks that gave no usable file.
        EXPECT_EQ(cancels, 0);
        expectHistoryUntouched(1);
        EXPECT_EQ(host->history.size(), 1u);
    }
}

TEST_F(UploadTest, CancelledAndUnavailablePicksDispatchUploadCancel)
{
    // Each row ends a pick before anything is decoded, which must give one cancel signal and no
    // toast. The rows cover a picker that is missing or fails, an answer without a path, and a
    // path that is not to be read.
    const struct {
        const char* name;
        std::function<void(Upload&, FakeUploadBridges&)> run;
    } cases[] = {
        {"no picker on the device", [](Upload& up, FakeUploadBridges& br) { br.pickerAvailable = false; up.browseNativeAndroid(true, false); }},
        {"no camera extension", [](Upload& up, FakeUploadBridges& br) { br.galleryAvailable = false; up.browseNativeAndroid(true, true); }},
        {"status CANCEL", [](Upload& up, FakeUploadBridges& br) { up.browseNativeAndroid(); br.status("CANCEL", "/x/y.jpg"); }},
        {"level too short", [](Upload& up, FakeUploadBridges& br) { up.browseNativeAndroid(true, true); br.status("ok", "x"); }},
        {"no answer", [](Upload& up, FakeUploadBridges&) { up.onImagePickedNativeAndroid(); }},
        {"file that does not exist", [](Upload& up, FakeUploadBridges&) { up.onImagePickedNativeAndroid("/no/such/photo.jpg"); }},
        {"a folder", [this](Upload& up, FakeUploadBridges&) { up.onImagePickedNativeAndroid(dir.path()); }},
        {"a relative path", [](Upload& up, FakeUploadBridges&) { up.onImagePickedNativeAndroid("photo.jpg"); }},
        {"a file of the app's own data", [this](Upload& up, FakeUploadBridges&) { up.readFile(ownDataFile()); }},
        {"http in a path that is no address", [](Upload& up, FakeUploadBridges&) { up.onImagePickedNativeAndroid("http://example.com/a.jpg"); }},
        {"iPad picker throws", [](Upload& up, FakeUploadBridges& br) { br.iosThrows = true; up.browseNativeIOS(true, false, QRectF(1, 2, 1, 1)); }},
        {"iPad extension missing", [](Upload& up, FakeUploadBridges& br) { br.iosAvailable = false; up.browseNativeIOS(true, true); }},
        {"iPad answers nothing", [](Upload& up, FakeUploadBridges& br) { up.browseNativeIOS(); br.iosCallback("", std::monostate()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        *bridges = FakeUploadBridges();
        // The controller is shared by the rows, so the counter and the fake bridges start afresh
        // each time. The bridges are assigned in place, which keeps the object the controller owns
        // and the fixture's pointer to it.
        cancels = 0;
        host->openProgressPanel("x");
        c.run(*upload, *bridges);
        EXPECT_EQ(cancels, 1);
        EXPECT_TRUE(host->toasts.empty());
        // Zero is right for each row, because no row may import and the history was empty from the
        // start.
        expectHistoryUntouched(0);
    }
}

TEST_F(UploadTest, TheFirstAndroidAnswerEndsThePick)
{
    const QString path = file("picked.jpg", encoded(quarters(64, 48), "JPEG"));
    upload->browseNativeAndroid(true, true);
    EXPECT_EQ(host->events, QStringList{"UPLOAD/UPLOAD_TYPE/CAMERA"});
    bridges->status("picked", path);
    // Comparing the whole list shows that the bridge was released once, and already within the
    // status call.
    EXPECT_EQ(bridges->calls, QStringList({"openCamera", "releaseAndroid"}));
    // A late CANCEL after a good answer must change nothing; otherwise one pick would send both
    // signals.
    bridges->status("CANCEL", "");
    host->clock.advance(100);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(cancels, 0);
    EXPECT_EQ(upload->trackType, "CAMERA");
}

TEST_F(UploadTest, AndroidAnswersArePathsOrAddresses)
{
    // The name starts with "http" on purpose: an answer is taken for an address by how the whole
    // text begins, not by finding those letters in it.
    const QString path = file("http_photo.jpg", encoded(quarters(64, 48), "JPEG"));
    upload->onImagePickedNativeAndroid("file://" + path);
    upload->onImagePickedNativeAndroid(path);
    host->clock.advance(100);
    // The second import began before the first one's signal was due, and both signals still
    // arrive.
    EXPECT_EQ(completes, 2);

    upload->onImagePickedNativeAndroid("see file://" + path);
    EXPECT_EQ(cancels, 1);

    upload->onImagePickedNativeAndroid("https://photos.example/a.jpg");
    // Here the address is in the second argument. Plain http is accepted for this loopback
    // address, while other tests see it refused for ordinary hosts.
    upload->onImagePickedNativeAndroid("picked", "http://127.0.0.1:8080/b.jpg");
    ASSERT_EQ(web->requests.size(), 2u);
    EXPECT_EQ(web->requests[0].url, QUrl("https://photos.example/a.jpg"));
    EXPECT_EQ(web->requests[1].url, QUrl("http://127.0.0.1:8080/b.jpg"));
    EXPECT_EQ(host->overlayTexts.last(), Upload::DOWNLOADING_TEXT);
}

TEST_F(UploadTest, PhotosFromTheWebAreNeverTurned)
{
    const QString url = "https://photos.example/a.jpg";
    upload->urlUploadStart(url);
    EXPECT_TRUE(host->overlayOpen);
    ASSERT_EQ(web->requests.size(), 1u);
    // The data carries orientation 6, which would give 600 by 800 if it were a picked file. From
    // the web it stays 800 by 600 with upright corners.
    web->answer(jpegWithExif(quarters(800, 600), false, 6));
    ASSERT_EQ(host->history.size(), 1u);
    EXPECT_EQ(sizeOf(entry0()), QSize(800, 600));
    expectCorners(entry0(), Corners::Upright);
    EXPECT_FALSE(host->overlayOpen);
    host->clock.advance(10);
    EXPECT_EQ(completes, 1);
    // The address outlives the import because a reload needs it; the downloaded bytes are dropped.
    EXPECT_EQ(upload->currentUrl, url);
    EXPECT_TRUE(upload->imageBytes.isEmpty());
}

TEST_F(UploadTest, FailedWebImportsShowTheToast)
{
    // An answer of nullopt stands for a download that failed, as opposed to one that delivered
    // bytes that are no photo.
    const struct {
        const char* url;
        std::optional<QByteArray> answer;
    } cases[] = {
        {"https://photos.example/a.jpg", std::nullopt},
        {"https://photos.example/a.jpg", QByteArray("<html>not found</html>")},
        // Only the platform decoder reads photos from the web.
        {"https://photos.example/a.bmp", bmpOf(quarters(8, 8))},
        {"ftp://photos.example/a.jpg", std::nullopt},
        {"http://photos.example/a.jpg", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        host->toasts.clear();
        upload->urlUploadStart(c.url);
        // An address refused outright leaves no request to answer, and the toast must then come
        // from urlUploadStart() itself.
        if (!web->requests.empty())
            web->answer(c.answer);
        ASSERT_EQ(host->toasts.size(), 1u);
        EXPECT_EQ(host->toasts[0].text, Upload::FAILURE_TEXT);
        expectHistoryUntouched(0);
        EXPECT_EQ(cancels, 0);
    }
}

TEST_F(UploadTest, AnAnswerForAReplacedImportIsDropped)
{
    // This request is left open while a file import takes its place. The late answer is a readable
    // 100 by 100 photo, so the size alone tells which import won.
    upload->urlUploadStart("https://photos.example/slow.jpg");
    importFile(encoded(quarters(64, 48), "JPEG"));
    web->answer(encoded(quarters(100, 100), "JPEG"));
    host->clock.advance(100);
    ASSERT_EQ(host->history.size(), 1u);
    EXPECT_EQ(sizeOf(entry0()), QSize(64, 48));
    EXPECT_EQ(completes, 1);
}

TEST_F(UploadTest, ReloadBringsTheCurrentPhotoBackAtTheNewSize)
{
    importFile(jpegWithExif(quarters(2000, 1500), true, 6));
    // Turned to 1500 by 2000 and scaled by 1920 / 2000 = 0.96. The reload under the smaller limit
    // gives 900 by 1200, which shows that it starts again from the file.
    EXPECT_EQ(sizeOf(entry0()), QSize(1440, 1920));
    host->limit = {1600, 1200};
    host->openProgressPanel(Upload::DOWNLOADING_TEXT);
    upload->mediaReloadHandler();
    host->clock.advance(100);
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(host->historyClears, 2);
    ASSERT_EQ(host->history.size(), 1u);
    EXPECT_EQ(sizeOf(entry0()), QSize(900, 1200));
    // The orientation is applied afresh on a reload, once and not on top of the earlier turn.
    expectCorners(entry0(), Corners::Clockwise);
    EXPECT_FALSE(host->overlayOpen);
}

TEST_F(UploadTest, ReloadNeverBringsBackAnOlderSource)
{
    importFile(encoded(quarters(64, 48), "JPEG"));
    // A broken file, a failed download and a cancelled pick leave the current photo current.
    importFile("broken", "broken.jpg");
    upload->urlUploadStart("https://photos.example/gone.jpg");
    web->answer(std::nullopt);
    upload->onImagePickedNativeAndroid("CANCEL");
    upload->mediaReloadHandler();
    host->clock.advance(100);
    // The failed address must not have become the source, so the reload reads the file and sends
    // no request.
    EXPECT_TRUE(web->requests.empty());
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(sizeOf(entry0()), QSize(64, 48));

    // After a web import the reload loads the address again.
    upload->urlUploadStart("https://photos.example/b.jpg");
    web->answer(encoded(quarters(32, 32), "JPEG"));
    // The reload comes before the web import's completion signal is due; the address is already
    // kept by then.
    upload->mediaReloadHandler();
    ASSERT_EQ(web->requests.size(), 1u);
    EXPECT_EQ(web->requests[0].url, QUrl("https://photos.example/b.jpg"));
    web->answer(encoded(quarters(32, 32), "JPEG"));

    // An iPad pick answered with a picture leaves nothing to read again.
    upload->browseNativeIOS();
    bridges->iosCallback("", gfx::Bitmap(50, 40, false, 0xFF336699));
    host->clock.advance(100);
    // Taken after the clock has run, so signals still due from the earlier imports are not
    // mistaken for the reload's.
    const int before = completes;
    host->openProgressPanel(Upload::DOWNLOADING_TEXT);
    upload->mediaReloadHandler();
    host->clock.advance(100);
    EXPECT_TRUE(web->requests.empty());
    EXPECT_EQ(completes, before);
    EXPECT_FALSE(host->overlayOpen);
    // With no path or address to load from, the reload leaves the picture already in the history
    // in place.
    EXPECT_EQ(entry0().pixel(0, 0), 0xFF336699u);
}

TEST_F(UploadTest, ReloadWithNothingKeptOnlyClosesTheOverlay)
{
    host->openProgressPanel(Upload::DOWNLOADING_TEXT);
    upload->mediaReloadHandler();
    host->clock.advance(100);
    EXPECT_FALSE(host->overlayOpen);
    // Neither counter can be negative, so a sum of zero means that no signal of either kind was
    // sent.
    EXPECT_EQ(completes + cancels, 0);
    EXPECT_TRUE(host->toasts.empty());
}

TEST_F(UploadTest, IpadPicks)
{
    upload->browseNativeIOS(true, false, QRectF(100, 60, 1, 1));
    EXPECT_EQ(bridges->calls, QStringList{"displayImagePicker"});
    // The native side receives the output size as its upper limit and may shrink the photo before
    // answering.
    EXPECT_EQ(bridges->iosMaxSize, QSize(2560, 1920));
    EXPECT_EQ(bridges->iosAnchor, QRectF(100, 60, 1, 1));
    EXPECT_EQ(host->events, QStringList{"UPLOAD/UPLOAD_TYPE/CameraRoll"});

    // A picture is taken as it stands, at once.
    bridges->iosCallback("", gfx::Bitmap(300, 200, false, 0xFF112233));
    EXPECT_EQ(bridges->calls.last(), "releaseIos");
    ASSERT_EQ(host->history.size(), 1u);
    EXPECT_EQ(sizeOf(entry0()), QSize(300, 200));
    // The last pixel of the picture, so a copy that stopped short would be noticed.
    EXPECT_EQ(entry0().pixel(299, 199), 0xFF112233u);
    EXPECT_FALSE(host->overlayOpen);
    host->clock.advance(10);
    EXPECT_EQ(completes, 1);

    // One larger than the output size it was given is fitted all the same.
    upload->browseNativeIOS(true, true);
    EXPECT_EQ(bridges->iosAnchor, std::nullopt);
    bridges->iosCallback("", gfx::Bitmap(3000, 2000, false));
    // The scale is 2560 / 3000 = 0.853, and the height of 1706.7 is cut to 1706.
    EXPECT_EQ(sizeOf(entry0()), QSize(2560, 1706));

    // A path is read like any picked file.
    upload->browseNativeIOS();
    bridges->iosCallback("", file("ipad.jpg", jpegWithExif(quarters(80, 60), false, 8)));
    // An 80 by 60 file with orientation 8 is turned counter-clockwise, so a path from the iPad has
    // its tag honoured as well.
    EXPECT_EQ(sizeOf(entry0()), QSize(60, 80));
    expectCorners(entry0(), Corners::CounterClockwise);
    host->clock.advance(100);
    // One completion was counted earlier; the signals of the second and third picks both arrive in
    // this last advance.
    EXPECT_EQ(completes, 3);
}

/*
 * Takes a photo from a picker, camera, file or web address to a new first history state. A file
 * runs through readFile, readExif and mediaComplateEnd, with handleLoadIOError as the fallback for
 * bitmap files; a web address goes through loadUrl. Both join in handleComplateNext, and
 * idealResizeHandler then makes the copies and fills the history. A picture the iPad hands over
 * directly skips the decoding. The source waits in pending_ until the import succeeds, and
 * importId_ lets late answers see that a newer import has begun.
 */
#include "import/Upload.h"

#include <cmath>

#include <QFile>

#include "app/SharedPath.h"
#include "imaging/ImageUtils.h"
#include "import/BMPDecoder.h"
#include "import/ExifData.h"
#include "import/PhotoDecoder.h"
#include "import/PhotoUrl.h"
#include "platform/Scheduler.h"

namespace {

const QString kUploadCategory = QStringLiteral("UPLOAD");
const QString kUploadLabel = QStringLiteral("UPLOAD_TYPE");
const QString kCancelCode = QStringLiteral("CANCEL");

} // namespace

Upload::Upload(std::unique_ptr<UploadHost> host, std::unique_ptr<UploadBridges> bridges,
               std::unique_ptr<PhotoDownloader> downloader)
    : host_(std::move(host))
    , bridges_(std::move(bridges))
    , downloader_(std::move(downloader))
{
}

Upload::~Upload() = default;

void Upload::after(int ms, std::function<void()> task)
{
    // The task holds only a weak reference to alive_, so one that comes due after this object is
    // gone does nothing. A newer import does not stop it; tasks that care compare importId_
    // themselves.
    host_->scheduler().after(ms, [alive = std::weak_ptr<bool>(alive_), task = std::move(task)] {
        if (alive.lock())
            task();
    });
}

// ---- Android

void Upload::browseNativeAndroid(bool /*create*/, bool camera, std::optional<QRectF> /*anchor*/)
{
    trackType = camera ? QStringLiteral("CAMERA") : QStringLiteral("CameraRoll");
    host_->GaTrackerEvent(kUploadCategory, kUploadLabel, trackType);
    auto onStatus = [this, alive = std::weak_ptr<bool>(alive_)](const QString& code, const QString& level) {
        if (alive.lock())
            onImagePickedNativeAndroid(code, level);
    };
    bool started = false;
    try {
        started = camera ? bridges_->openCamera(onStatus) : bridges_->browseForImage(onStatus);
    } catch (...) {
        // A bridge that throws is treated like one that reports it could not start, so the pick
        // ends below either way.
        started = false;
    }
    if (!started) {
        // No picker will ever answer: end the pick now.
        releaseIgnoringErrors([this] { bridges_->releaseAndroid(); });
        cancelImport();
    }
}

void Upload::onImagePickedNativeAndroid()
{
    releaseIgnoringErrors([this] { bridges_->releaseAndroid(); });
    cancelImport();
}

void Upload::onImagePickedNativeAndroid(const QString& value)
{
    releaseIgnoringErrors([this] { bridges_->releaseAndroid(); });
    // The value is passed as the code too, so a lone "CANCEL" still counts as a cancelled pick.
    endAndroidPick(value, value);
}

void Upload::onImagePickedNativeAndroid(const QString& code, const QString& level)
{
    // The first answer ends the pick: later statuses of the released bridges reach nobody.
    releaseIgnoringErrors([this] { bridges_->releaseAndroid(); });
    endAndroidPick(code, level);
}

void Upload::endAndroidPick(const QString& code, const QString& value)
{
    // An empty or one-character value names no usable photo and counts as cancelled, whatever the
    // code says.
    if (code == kCancelCode || value.size() < 2) {
        cancelImport();
        return;
    }
    if (photourl::importableUrl(value)) {
        urlUploadStart(value);
        return;
    }
    readFile(photourl::localPath(value));
}

// ---- iPad

void Upload::browseNativeIOS(bool /*_isCreate*/, bool isCamera, std::optional<QRectF> anchor)
{
    trackType = isCamera ? QStringLiteral("CAMERA") : QStringLiteral("CameraRoll");
    auto callback = [this, alive = std::weak_ptr<bool>(alive_)](const QString& text, UploadBridges::IosResult result) {
        if (alive.lock())
            onImagePickedNativeIOS(text, std::move(result));
    };
    bool shown = false;
    try {
        // The anchor places only the library picker; the camera is given none.
        shown = bridges_->displayIos(isCamera, isCamera ? std::nullopt : anchor, host_->outputLimit(), callback);
    } catch (...) {
        shown = false;
    }
    if (!shown) {
        releaseIgnoringErrors([this] { bridges_->releaseIos(); });
        cancelImport();
        return;
    }
    host_->GaTrackerEvent(kUploadCategory, kUploadLabel, trackType);
}

void Upload::onImagePickedNativeIOS(const QString& /*text*/, UploadBridges::IosResult result)
{
    // The panel opens before the result is examined, so each way out of the steps below has to
    // close it, as cancelImport, failImport and the successful tail do.
    host_->openProgressPanel(DOWNLOADING_TEXT);
    releaseIgnoringErrors([this] { bridges_->releaseIos(); });
    if (const QString* path = std::get_if<QString>(&result)) {
        readFile(*path);
        return;
    }
    gfx::Bitmap* picture = std::get_if<gfx::Bitmap>(&result);
    if (!picture) {
        cancelImport();
        return;
    }
    if (picture->isNull()) {
        failImport();
        return;
    }
    // The extension returns the picture upright and within the output size it was given;
    // one that comes back larger is fitted all the same, so the working image never
    // exceeds the output size.
    beginImport({});
    clearOldData();
    const QSize size(picture->width(), picture->height());
    try {
        // The picture's own size is passed as the stored size, so workingImage does not take it
        // for one already reduced by a decoder. One that fits the limit keeps its pixels and
        // transparency.
        uploadedBitmapData = phototail::workingImage(picture->constView(), size, phototail::Turn::None,
                                                     host_->outputLimit());
    } catch (...) {
        failImport();
        return;
    }
    host_->closeProcessPanel();
    idealResizeHandler();
}

// ---- web address

void Upload::urlUploadStart(const QString& url)
{
    beginImport({QByteArray(), url});
    host_->openProgressPanel(DOWNLOADING_TEXT);
    const std::optional<QUrl> address = photourl::importableUrl(url);
    if (!address) {
        failImport();
        return;
    }
    loadUrl(*address);
}

void Upload::loadUrl(const QUrl& url)
{
    // The number is captured when the load starts; beginImport raises importId_, so the comparison
    // in the answer fails once another import has begun.
    const std::uint64_t id = importId_;
    downloader_->load(url, [this, id, alive = std::weak_ptr<bool>(alive_)](std::optional<QByteArray> bytes) {
        // An answer for an import that another one has replaced is dropped.
        if (!alive.lock() || id != importId_)
            return;
        // A picture from the web is neither turned nor given to the BMP decoder.
        std::optional<photodecoder::Decoded> decoded;
        if (bytes)
            decoded = photodecoder::decode(*bytes, phototail::Turn::None, host_->outputLimit());
        if (!decoded) {
            failImport();
            return;
        }
        clearOldData();
        handleComplateNext(decoded->picture, decoded->stored, phototail::Turn::None);
    });
}

// ---- reload

void Upload::mediaReloadHandler()
{
    // Kept bytes take precedence over the address, as they need no new download. They are copied
    // into the pending source, so a reload that fails leaves them here for another try.
    if (!imageBytes.isEmpty()) {
        beginImport({imageBytes, QString()});
        readExif();
    } else if (const std::optional<QUrl> address = photourl::importableUrl(currentUrl)) {
        beginImport({QByteArray(), currentUrl});
        loadUrl(*address);
    } else {
        // After a picture handed over directly by the iPad, neither bytes nor address are kept, so
        // there is nothing to load again.
        host_->closeProcessPanel();
    }
}

// ---- file, orientation, decode

void Upload::readFile(const QString& path)
{
    host_->GaTrackerEvent(kUploadCategory, kUploadLabel, trackType);
    QFile file(path);
    // A path that may not be opened, or does not open, ends as a cancel without a message; only an
    // oversized file goes to failImport.
    if (!sharedpath::isOpenable(path, host_->dataFolder()) || !file.open(QIODevice::ReadOnly)) {
        cancelImport();
        return;
    }
    // A file far beyond any photo is refused as unreadable before it is read.
    const bool tooLarge = file.size() > MAX_FILE_BYTES;
    QByteArray bytes;
    // One byte more than the limit is asked for, so a file that grew after its size was taken is
    // still noticed: a full read comes back longer than MAX_FILE_BYTES.
    if (!tooLarge)
        bytes = file.read(MAX_FILE_BYTES + 1);
    const bool failed = file.error() != QFileDevice::NoError;
    file.close();
    if (failed) {
        cancelImport();
        return;
    }
    if (tooLarge || bytes.size() > MAX_FILE_BYTES) {
        failImport();
        return;
    }
    beginImport({std::move(bytes), QString()});
    readExif();
}

void Upload::readExif()
{
    oriantation.reset();
    try {
        ExifData exif;
        exif.startRead(pending_.bytes);
        // An orientation stored as anything but a number is ignored, and the photo is then left
        // unturned.
        if (const auto value = exif.getValue(QStringLiteral("Orientation")))
            if (const double* number = std::get_if<double>(&*value))
                oriantation = *number;
    } catch (...) {
        // A broken EXIF block costs only the turn.
        oriantation.reset();
    }
    mediaComplateEnd();
}

void Upload::mediaComplateEnd()
{
    const phototail::Turn turn = phototail::turnFor(oriantation);
    std::optional<photodecoder::Decoded> decoded = photodecoder::decode(pending_.bytes, turn, host_->outputLimit());
    if (!decoded) {
        // No result can also mean a bitmap file, which the platform decoder refuses on purpose, so
        // this is not yet a failure.
        handleLoadIOError();
        return;
    }
    clearOldData();
    handleComplateNext(decoded->picture, decoded->stored, turn);
}

void Upload::handleLoadIOError()
{
    host_->closeProcessPanel();
    gfx::Bitmap bitmap;
    try {
        bitmap = BMPDecoder().decode(pending_.bytes);
    } catch (...) {
        // Its own errors, the reader's end of data and the bitmap layer's size error alike.
    }
    // A null bitmap is the single sign of failure here, whichever exception ended the decoding.
    if (bitmap.isNull()) {
        failImport();
        return;
    }
    clearOldData();
    const phototail::Turn turn = phototail::turnFor(oriantation);
    // The delayed task is a std::function and must be copyable, so the picture is held by a shared
    // pointer, which also keeps it alive until the task runs.
    auto picture = std::make_shared<gfx::Bitmap>(std::move(bitmap));
    const std::uint64_t id = importId_;
    after(BMP_TAIL_DELAY_MS, [this, id, picture, turn] {
        if (id != importId_)
            return;
        const QImage view = picture->constView();
        // Nothing was reduced while decoding, so the view's own size is the stored size.
        handleComplateNext(view, view.size(), turn);
    });
}

// ---- tail

void Upload::handleComplateNext(const QImage& picture, QSize stored, phototail::Turn turn)
{
    oriantation.reset();
    try {
        uploadedBitmapData = phototail::workingImage(picture, stored, turn, host_->outputLimit());
    } catch (...) {
        failImport();
        return;
    }
    host_->closeProcessPanel();
    idealResizeHandler();
}

void Upload::idealResizeHandler()
{
    const double multiply = host_->displayMultiply();
    const double dw = host_->uploadDisplayWidth() / multiply;
    // The display box is measured in units of `multiply`. With a factor of 2, an app height of
    // 1536 and a menu height of 100, 1536 - (100 + 140) = 1296 remains, which gives a box height
    // of 648.
    const double dh = std::round(host_->appHeight() - (host_->mainMenuHeight() + 70 * multiply)) / multiply;
    // The copies are made before the history is touched, so a picture that cannot be
    // copied leaves the earlier states in place.
    try {
        displayedBitmapData = phototail::fittedCopy(uploadedBitmapData, dw, dh);
        const QSize thumb = host_->thumbSize();
        // The thumbnail is made from the display copy, so that copy has to exist first.
        thumbBitmapData = ZdImage::ImageUtils::generateThumb(displayedBitmapData, thumb.width(), thumb.height());
    } catch (...) {
        clearOldData();
        failImport();
        return;
    }
    host_->clearHistory();
    host_->setDisplaySizeMax(dw, dh);
    host_->resetPreviewForUpload();
    // The three bitmaps are moved into the history, so they must not be read from here after this
    // call.
    host_->addHistoryAction(std::move(uploadedBitmapData), std::move(displayedBitmapData), std::move(thumbBitmapData));
    clearOldData();
    // Only now does the pending source replace the kept one. An import that failed earlier leaves
    // the last successful source in place for mediaReloadHandler.
    imageBytes = std::move(pending_.bytes);
    currentUrl = std::move(pending_.url);
    pending_ = {};
    // Listeners run once the history and the display box are in place.
    after(COMPLETE_DELAY_MS, [this] { emit upload_complate(); });
}

void Upload::clearOldData()
{
    uploadedBitmapData = gfx::Bitmap();
    displayedBitmapData = gfx::Bitmap();
    thumbBitmapData = gfx::Bitmap();
}

// ---- outcomes

void Upload::beginImport(Source source)
{
    // Raising the number makes a running download or a waiting bitmap tail of the previous import
    // drop its result.
    ++importId_;
    pending_ = std::move(source);
    oriantation.reset();
}

void Upload::cancelImport()
{
    host_->closeProcessPanel();
    emit upload_cancel();
}

// Unlike cancelImport, this shows the user a message and emits no signal. The kept source and the
// history stay as they were.
void Upload::failImport()
{
    oriantation.reset();
    host_->closeProcessPanel();
    host_->openMessageAlert(FAILURE_TEXT, false);
}

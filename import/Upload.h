#pragma once
// The photo import controller: turns a photo from any source (the photo library or the
// camera of either platform, a path another app hands over, a web address, a reload at
// a new output size) into entry 0 of a fresh history. Every source ends in one tail:
// the bytes, their EXIF orientation, the platform decoder with the BMP decoder as
// fallback, a turn upright onto white, a fit into the output size, a display copy and a
// thumbnail, then the history cleared and seeded, and "upload_complate" 10 ms later.
//
// A cancelled, unavailable or unreadable pick leaves the history as it was; every road
// that shows the busy overlay closes it.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QRectF>
#include <QString>

#include "gfx/Bitmap.h"
#include "import/PhotoDownloader.h"
#include "import/PhotoTail.h"
#include "import/UploadBridges.h"
#include "import/UploadHost.h"

class ZandrelPad;

class Upload : public QObject {
    Q_OBJECT
public:
    // The controller of the application: its services, its native bridges, the network.
    explicit Upload(ZandrelPad* app);
    Upload(std::unique_ptr<UploadHost> host, std::unique_ptr<UploadBridges> bridges,
           std::unique_ptr<PhotoDownloader> downloader);
    ~Upload() override;

    // Fixed English texts.
    static inline const QString DOWNLOADING_TEXT = QStringLiteral("Downloading...");
    static inline const QString FAILURE_TEXT =
        QStringLiteral("Sorry.. Your photo can not be uploaded. Please try another one.");
    static constexpr int BMP_TAIL_DELAY_MS = 10;
    static constexpr int COMPLETE_DELAY_MS = 10;
    // A file larger than this is not read; photos are a few megabytes.
    static constexpr qint64 MAX_FILE_BYTES = PhotoDownloader::kMaxBytes;

    // The Android photo library, or the camera with `camera`. `create` and `anchor` are
    // kept for the callers' argument lists.
    void browseNativeAndroid(bool create = true, bool camera = false, std::optional<QRectF> anchor = {});
    // The iPad photo-library popover at `anchor`, or the camera with `isCamera`.
    void browseNativeIOS(bool _isCreate = true, bool isCamera = false, std::optional<QRectF> anchor = {});

    // The end of an Android pick: without an answer, with a status event of a bridge, or
    // with a text (a path or an address; the shared-path start hands its path here).
    void onImagePickedNativeAndroid();
    void onImagePickedNativeAndroid(const QString& value);
    void onImagePickedNativeAndroid(const QString& code, const QString& level);
    // The end of an iPad pick.
    void onImagePickedNativeIOS(const QString& text, UploadBridges::IosResult result);

    void urlUploadStart(const QString& url);
    // The current photo again, at the output size now in force; with nothing to read
    // again it only closes the busy overlay the caller opened.
    void mediaReloadHandler();
    void readFile(const QString& path);
    // Frees the controller's own three bitmaps.
    void clearOldData();

    // The import under way: upright and within the output size, its display copy and
    // its thumbnail. Empty between imports.
    gfx::Bitmap uploadedBitmapData;
    gfx::Bitmap displayedBitmapData;
    gfx::Bitmap thumbBitmapData;
    // What a reload reads again: the bytes of the current photo when it came from a
    // file, else its address. Both empty when it can not be read again (an iPad pick
    // answered with a picture). Set only once an import has reached the history, so a
    // failed or cancelled import never changes what a reload brings back.
    QByteArray imageBytes;
    QString currentUrl;
    // The EXIF orientation read for the import under way; none once the tail used it.
    std::optional<double> oriantation;
    // The analytics word of the current source.
    QString trackType = QStringLiteral("CameraRoll");

signals:
    void upload_complate();
    void upload_cancel();

private:
    // Where the photo under way came from, handed to the reload fields once it is in the
    // history.
    struct Source {
        QByteArray bytes;
        QString url;
    };

    void beginImport(Source source);
    void cancelImport();
    void failImport();
    void endAndroidPick(const QString& code, const QString& value);
    void loadUrl(const QUrl& url);
    void readExif();
    void mediaComplateEnd();
    void handleLoadIOError();
    void handleComplateNext(const QImage& picture, QSize stored, phototail::Turn turn);
    void idealResizeHandler();
    // Runs `task` after `ms` unless the controller is gone by then.
    void after(int ms, std::function<void()> task);

    std::unique_ptr<UploadHost> host_;
    std::unique_ptr<UploadBridges> bridges_;
    std::unique_ptr<PhotoDownloader> downloader_;
    Source pending_;
    std::uint64_t importId_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

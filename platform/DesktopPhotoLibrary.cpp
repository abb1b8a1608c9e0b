/*
 * Adds a picture by writing a JPEG file and reports the outcome by signal, either complete with
 * the path or error with a reason, before addBitmapData returns.
 */
#include "platform/DesktopPhotoLibrary.h"

#include <QStandardPaths>

#include "platform/PictureFiles.h"

namespace platform {

namespace {

class DesktopPhotoLibrary final : public PhotoLibrary {
public:
    void addBitmapData(gfx::SharedBitmap picture) override
    {
        QString why;
        // A null picture skips the write and leaves both the path and the reason empty, so the
        // fallback text below is reported.
        const QString path = picture ? writeNewJpeg(*picture, DesktopPhotoLibraryHost::folder(),
                                                    QStringLiteral("ZandrelPad"), 90, &why)
                                     : QString();
        if (path.isEmpty())
            emit error(why.isEmpty() ? QStringLiteral("no picture to add") : why);
        else
            emit complete(path);
    }
};

} // namespace

QString DesktopPhotoLibraryHost::folder()
{
    // Read on every call, so a changed setting applies to the next picture.
    const QString set = qEnvironmentVariable("ZANDREL_PICTURES");
    if (!set.isEmpty())
        return set;
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // Qt may know no Pictures folder; the home folder then takes its place.
    return pictures.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::HomeLocation) : pictures;
}

std::unique_ptr<PhotoLibrary> DesktopPhotoLibraryHost::create()
{
    return std::make_unique<DesktopPhotoLibrary>();
}

} // namespace platform

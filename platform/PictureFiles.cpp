#include "platform/PictureFiles.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryFile>

namespace platform {

QString writeNewJpeg(const gfx::Bitmap& picture, const QString& folder, const QString& baseName, int quality,
                     QString* error)
{
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return QString();
    };
    if (picture.isNull())
        return fail(QStringLiteral("no picture to write"));

    // Encoded in memory first, so a codec failure never leaves a file.
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setQuality(quality);
        if (!writer.write(picture.constView().convertToFormat(QImage::Format_RGB32)))
            return fail(QStringLiteral("cannot encode the picture: %1").arg(writer.errorString()));
    }

    QDir dir(folder);
    if (!dir.mkpath(QStringLiteral(".")))
        return fail(QStringLiteral("cannot make the folder %1").arg(folder));
    // Written in full under a hidden name first and only then given its own, so a crash while
    // writing never leaves a cut-off picture among the photos.
    QTemporaryFile part(dir.filePath(QStringLiteral(".%1-XXXXXX.part").arg(baseName)));
    if (!part.open())
        return fail(QStringLiteral("cannot write into %1: %2").arg(folder, part.errorString()));
    // A photo like any other, not the private file a temporary one starts as.
    part.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                        | QFileDevice::ReadOther);
    if (part.write(bytes) != bytes.size() || !part.flush())
        return fail(QStringLiteral("cannot write into %1").arg(folder));
    part.close();

    const QString stem = baseName + QDateTime::currentDateTime().toString(QStringLiteral("_yyyyMMdd_HHmmss"));
    for (int n = 0; n < 1000; ++n) {
        const QString name = n == 0 ? stem + QStringLiteral(".jpg") : QStringLiteral("%1_%2.jpg").arg(stem).arg(n);
        const QString path = dir.filePath(name);
        if (QFile::exists(path))
            continue;
        // A rename never replaces a file: one that appeared meanwhile keeps its name.
        if (part.rename(path)) {
            part.setAutoRemove(false);
            return path;
        }
        if (!QFile::exists(path))
            return fail(QStringLiteral("cannot write %1: %2").arg(path, part.errorString()));
    }
    return fail(QStringLiteral("no free file name in %1").arg(folder));
}

} // namespace platform

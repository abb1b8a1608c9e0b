#include "platform/PictureFiles.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImageWriter>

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
    const QString stem = baseName + QDateTime::currentDateTime().toString(QStringLiteral("_yyyyMMdd_HHmmss"));
    for (int n = 0; n < 1000; ++n) {
        const QString name = n == 0 ? stem + QStringLiteral(".jpg") : QStringLiteral("%1_%2.jpg").arg(stem).arg(n);
        const QString path = dir.filePath(name);
        QFile file(path);
        // NewOnly claims the name atomically: a file that appeared meanwhile is never overwritten.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (QFile::exists(path))
                continue;
            return fail(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
        }
        const bool written = file.write(bytes) == bytes.size() && file.flush();
        file.close();
        if (!written || file.error() != QFileDevice::NoError) {
            QFile::remove(path);
            return fail(QStringLiteral("cannot write %1").arg(path));
        }
        return path;
    }
    return fail(QStringLiteral("no free file name in %1").arg(folder));
}

} // namespace platform

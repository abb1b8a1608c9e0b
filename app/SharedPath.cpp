/*
 * Takes the image path out of an invocation text and, as a separate step, decides whether that
 * path may be opened. ZandrelPad::onInvoke calls the two in this order and drops the invocation
 * when either refuses.
 */
#include "app/SharedPath.h"

#include <QDir>
#include <QFileInfo>

#include "platform/LocalStore.h"

namespace sharedpath {

QString parseInvocation(const QString& argument)
{
    static const QString scheme = QStringLiteral("zandrel://");
    static const QString marker = QStringLiteral("imagepath=");
    if (argument == QLatin1String("undefined") || !argument.contains(scheme))
        return {};
    QString rest = argument;
    rest.remove(rest.indexOf(scheme), scheme.size());
    const int at = rest.indexOf(marker);
    if (at < 0)
        return {};
    rest.remove(at, marker.size());
    // The path is taken as it stands: no unescaping.
    if (rest.isEmpty() || rest == QLatin1String("undefined"))
        return {};
    return rest;
}

bool isOpenable(const QString& path, const QString& dataFolder)
{
    if (path.isEmpty() || !QDir::isAbsolutePath(path))
        return false;
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile() || !info.isReadable())
        return false;
    // The canonical form resolves links and "..", so the folder comparison below sees where the
    // file really lies.
    const QString file = info.canonicalFilePath();
    if (file.isEmpty())
        return false;
    if (!dataFolder.isEmpty()) {
        const QString own = QFileInfo(dataFolder).canonicalFilePath();
        // The added slash keeps a neighbour such as "/data/app2" from counting as inside
        // "/data/app".
        if (!own.isEmpty() && (file == own || file.startsWith(own + QLatin1Char('/'))))
            return false;
    }
    return true;
}

QString appDataFolder()
{
    return platform::LocalStore::dataFolder();
}

} // namespace sharedpath

/*
 * Parses and filters addresses: the redirect check reuses the import check, then adds a rule about
 * where the load began.
 */
#include "import/PhotoUrl.h"

namespace photourl {

std::optional<QUrl> importableUrl(const QString& value)
{
    const QUrl url(value, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    const QString scheme = url.scheme();
    if (scheme == QLatin1String("https") || (scheme == QLatin1String("http") && url.host() == QLatin1String("127.0.0.1")))
        return url;
    return std::nullopt;
}

bool redirectAllowed(const QUrl& from, const QUrl& to)
{
    const std::optional<QUrl> target = importableUrl(to.toString());
    if (!target)
        return false;
    if (target->scheme() == QLatin1String("https"))
        return true;
    return from.scheme() == QLatin1String("http") && from.host() == QLatin1String("127.0.0.1");
}

QString localPath(const QString& value)
{
    static const QString prefix = QStringLiteral("file://");
    return value.startsWith(prefix) ? value.mid(prefix.size()) : value;
}

} // namespace photourl

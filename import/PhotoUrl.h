#pragma once
// What a picked or handed-over value names: a web address the import may load, or a path.

#include <optional>

#include <QString>
#include <QUrl>

namespace photourl {

// The address, when `value` is one the import loads: https to any host, or plain http to
// 127.0.0.1 (the test servers). A value that merely contains "http" is no address.
std::optional<QUrl> importableUrl(const QString& value);

// Whether a load that started at `from` may follow a redirect to `to`: only to an address
// the import loads itself, and to the local test server only from that server, so that no
// page on the web can turn the download towards this device.
bool redirectAllowed(const QUrl& from, const QUrl& to);

// `value` without a leading "file://"; the text is kept as it stands otherwise.
QString localPath(const QString& value);

} // namespace photourl

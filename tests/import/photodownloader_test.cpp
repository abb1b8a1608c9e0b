// Loading a photo from the web: the body on success; nothing on an error status, a body
// beyond the cap, or a redirect to an address the import would not load itself.
#include <map>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

#include "import/PhotoDownloader.h"

namespace {

// Answers each request by its path with a canned reply.
class CannedServer {
public:
    // Keyed by request path. Each value is the complete raw response, status line included, and a
    // path without an entry gets a 500.
    std::map<QByteArray, QByteArray> replies;
    // Paths in order of arrival, which lets a test show that an address was never requested.
    QList<QByteArray> paths;

    CannedServer()
    {
        // No port is given, so the system picks a free one and url() reads it back.
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = server_.nextPendingConnection();
            // Collects the request across several readyRead signals, since the headers may arrive
            // in pieces.
            auto request = std::make_shared<QByteArray>();
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket, request] {
                *request += socket->readAll();
                if (!request->contains("\r\n\r\n"))
                    return;
                // The request line "GET /ok HTTP/1.1" split at spaces has "/ok" as item 1.
                const QByteArray path = request->split(' ').value(1);
                paths << path;
                request->clear();
                socket->write(replies.count(path) ? replies[path] : QByteArray("HTTP/1.1 500 No\r\n\r\n"));
                // Pending bytes are still written before the socket closes. For replies without a
                // Content-Length, that close is what marks the end of the body.
                socket->disconnectFromHost();
            });
        });
    }

    QString url(const char* path) const { return QString("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path); }

private:
    QTcpServer server_;
};

QByteArray reply(const QByteArray& status, const QByteArray& headers, const QByteArray& body)
{
    // Every header passed in must bring its own line ending, because the one added here forms the
    // blank line before the body.
    return "HTTP/1.1 " + status + "\r\nConnection: close\r\n" + headers + "\r\n" + body;
}

// Loads `url` and waits for the answer.
std::optional<QByteArray> load(PhotoDownloader& downloader, const QString& url)
{
    bool done = false;
    std::optional<QByteArray> answer;
    downloader.load(QUrl(url), [&](std::optional<QByteArray> bytes) {
        EXPECT_FALSE(done) << "answered twice";
        done = true;
        answer = std::move(bytes);
    });
    QDeadlineTimer deadline(20000);
    // The server and the downloader both live on this thread, so waiting has to keep events
    // moving. The deadline turns a lost answer into a failure instead of a hang.
    while (!done && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(done) << qPrintable(url);
    return answer;
}

} // namespace

TEST(NetworkPhotoDownloader, AnswersTheBodyOrNothing)
{
    CannedServer server;
    const QByteArray photo = "the bytes of a photo";
    const QByteArray length = "Content-Length: " + QByteArray::number(photo.size()) + "\r\n";
    server.replies["/ok"] = reply("200 OK", length, photo);
    server.replies["/missing"] = reply("404 Not Found", length, photo);
    server.replies["/announced-too-large"] =
        reply("200 OK", "Content-Length: " + QByteArray::number(PhotoDownloader::kMaxBytes + 1) + "\r\n", photo);
    // No length is announced, so the excess of one byte shows only while the body is arriving.
    server.replies["/too-large"] = reply("200 OK", "", QByteArray(PhotoDownloader::kMaxBytes + 1, 'x'));
    // Exactly the cap is still accepted, which together with the case above pins the limit to the
    // byte.
    server.replies["/at-the-cap"] = reply("200 OK", "", QByteArray(PhotoDownloader::kMaxBytes, 'x'));
    server.replies["/followed"] = reply("200 OK", length, photo);
    // "localhost" is not the test server's address the import accepts.
    QByteArray outside = server.url("/followed").toUtf8().replace("127.0.0.1", "localhost");
    server.replies["/redirect-out"] = reply("302 Found", "Location: " + outside + "\r\n", "");
    server.replies["/redirect-in"] = reply("302 Found", "Location: " + server.url("/ok").toUtf8() + "\r\n", "");

    NetworkPhotoDownloader downloader;
    EXPECT_EQ(load(downloader, server.url("/ok")), photo);
    EXPECT_EQ(load(downloader, server.url("/redirect-in")), photo);
    // "/nothing-here" has no canned reply and so covers the server's 500.
    for (const char* path : {"/missing", "/announced-too-large", "/too-large", "/redirect-out", "/nothing-here"})
        EXPECT_EQ(load(downloader, server.url(path)), std::nullopt) << path;
    const std::optional<QByteArray> full = load(downloader, server.url("/at-the-cap"));
    ASSERT_TRUE(full);
    EXPECT_EQ(full->size(), PhotoDownloader::kMaxBytes);
    // The refused redirect was never followed.
    EXPECT_EQ(server.paths.count("/followed"), 0);
}

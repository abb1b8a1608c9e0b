/*
 * Drives MeasurementProtocolTracker through its string-named calls and checks the hits it posts,
 * then checks NetworkAnalyticsTransport against a local TCP server. The tracker only sees the
 * AnalyticsTransport interface, so a recording one takes the network's place and each posted body
 * is parsed back into fields. A session has to be started with a usable property before page views
 * or events produce hits. The network test needs the Qt event loop turned by hand, because client
 * and server share the test's thread.
 */
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrlQuery>
#include <gtest/gtest.h>

#include "platform/AnalyticsTransport.h"
#include "platform/MeasurementProtocolTracker.h"

using platform::MeasurementProtocolTracker;

namespace {

// Keeps the hits instead of sending them.
class RecordingTransport final : public platform::AnalyticsTransport {
public:
    struct Hit {
        QUrl endpoint;
        QUrlQuery fields;
    };
    std::vector<Hit> hits;
    void post(const QUrl& endpoint, const QByteArray& body) override
    {
        // Parsing the body as a query means that a value whose separators were not escaped would
        // show up here as split or missing fields.
        hits.push_back({endpoint, QUrlQuery(QString::fromUtf8(body))});
    }
};

// Percent escapes are undone, so expectations can be written in plain text. An absent key gives an
// empty string, which is why absence is tested with hasQueryItem instead.
QString field(const RecordingTransport::Hit& hit, const char* key)
{
    return hit.fields.queryItemValue(key, QUrl::FullyDecoded);
}

} // namespace

TEST(MeasurementProtocol, PageViewsAndEventsBecomeHitsForTheSessionsProperty)
{
    RecordingTransport transport;
    MeasurementProtocolTracker tracker(transport, "https://collect.example.test/collect", "ZandrelPad");
    tracker.call("startNewSession", {"UA-1234-5", 20, false});
    tracker.call("trackPageView", {"EDIT"});
    tracker.call("trackEvent", {"SAVE", "CameraRoll", "SAVE_TYPE", -1});
    // The ampersand, equals sign and percent sign all have meaning in a form body, so this name
    // comes back whole only if it was escaped.
    tracker.call("trackEvent", {"EFFECTS", "Lomo & Co = 50%+", "EFFECT_TYPE", 3});

    // Four calls give three hits, as starting the session posts nothing itself. The assertion also
    // guards the indexing below.
    ASSERT_EQ(transport.hits.size(), 3u);
    for (const auto& hit : transport.hits) {
        EXPECT_EQ(hit.endpoint, QUrl("https://collect.example.test/collect"));
        EXPECT_EQ(field(hit, "v"), "1");
        EXPECT_EQ(field(hit, "tid"), "UA-1234-5");
        EXPECT_EQ(field(hit, "an"), "ZandrelPad");
        EXPECT_EQ(field(hit, "cid"), field(transport.hits[0], "cid"));
        EXPECT_FALSE(field(hit, "cid").isEmpty());
    }
    EXPECT_EQ(field(transport.hits[0], "t"), "pageview");
    EXPECT_EQ(field(transport.hits[0], "dp"), "/EDIT");
    EXPECT_EQ(field(transport.hits[1], "t"), "event");
    EXPECT_EQ(field(transport.hits[1], "ec"), "SAVE");
    EXPECT_EQ(field(transport.hits[1], "ea"), "CameraRoll");
    EXPECT_EQ(field(transport.hits[1], "el"), "SAVE_TYPE");
    EXPECT_FALSE(transport.hits[1].fields.hasQueryItem("ev")) << "-1 is no value";
    EXPECT_EQ(field(transport.hits[2], "ea"), "Lomo & Co = 50%+");
    EXPECT_EQ(field(transport.hits[2], "ev"), "3");
}

TEST(MeasurementProtocol, NothingIsSentWithoutAPropertyOrAfterDispose)
{
    struct Case {
        const char* what;
        QString endpoint;
        QString property;
    };
    // The first two cases leave the endpoint empty, which selects the default one, so it is the
    // property alone that holds the hits back there. The last has a good property and fails on its
    // endpoint's scheme.
    const Case cases[] = {
        {"no session", "", QString()},
        {"empty property", "", "  "},
        {"endpoint that is not http", "file:///tmp/hits", "UA-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingTransport transport;
        MeasurementProtocolTracker tracker(transport, c.endpoint, "ZandrelPad");
        // A null property means that no session is started at all, while the blank one is passed
        // on and has to be refused by the tracker.
        if (!c.property.isNull())
            tracker.call("startNewSession", {c.property, 20, false});
        tracker.call("trackPageView", {"EDIT"});
        tracker.call("trackEvent", {"SAVE", "CameraRoll", "SAVE_TYPE", -1});
        EXPECT_TRUE(transport.hits.empty());
    }
    RecordingTransport transport;
    MeasurementProtocolTracker tracker(transport, "", "ZandrelPad");
    tracker.call("startNewSession", {"UA-1", 20, false});
    tracker.dispose();
    tracker.call("trackPageView", {"EDIT"});
    EXPECT_TRUE(transport.hits.empty());
}

TEST(MeasurementProtocol, TheDefaultEndpointIsGoogleAnalytics)
{
    RecordingTransport transport;
    MeasurementProtocolTracker tracker(transport, "", "ZandrelPad");
    tracker.call("startNewSession", {"UA-1", 20, false});
    tracker.call("trackPageView", {"UPLOAD"});
    ASSERT_EQ(transport.hits.size(), 1u);
    EXPECT_EQ(transport.hits[0].endpoint, QUrl(MeasurementProtocolTracker::kDefaultEndpoint));
}

TEST(NetworkAnalyticsTransport, PostsInTheBackgroundAndAnUnreachableEndpointFailsQuietly)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QByteArray received;
    // A request may arrive in several pieces, so the bytes are gathered across readyRead signals
    // and the reply waits until the body's text has been seen.
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        QTcpSocket* socket = server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, [&, socket] {
            received += socket->readAll();
            if (received.contains("t=pageview"))
                socket->write("HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        });
    });

    platform::NetworkAnalyticsTransport transport;
    const QUrl endpoint(QString("http://127.0.0.1:%1/collect").arg(server.serverPort()));
    transport.post(endpoint, "v=1&t=pageview&dp=%2FEDIT");
    // The call returns before anything has been sent.
    EXPECT_TRUE(received.isEmpty());

    // A port nobody listens on: the failure is swallowed.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    // The port has to be read while the server still listens, since a closed one reports 0.
    const quint16 deadPort = closed.serverPort();
    closed.close();
    transport.post(QUrl(QString("http://127.0.0.1:%1/collect").arg(deadPort)), "v=1");

    // Leaves as soon as the page view has arrived; the ten seconds only bound a failing run.
    QDeadlineTimer deadline(10000);
    while (!received.contains("t=pageview") && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_TRUE(received.startsWith("POST /collect"));
    EXPECT_TRUE(received.contains("application/x-www-form-urlencoded"));
    EXPECT_TRUE(received.endsWith("v=1&t=pageview&dp=%2FEDIT"));
}

#pragma once
// How analytics hits leave the app: one POST of a form body to an endpoint, sent in
// the background and forgotten. Delivery never blocks the caller and a failure is
// never reported back.

#include <memory>

#include <QByteArray>
#include <QUrl>

class QNetworkAccessManager;

namespace platform {

class AnalyticsTransport {
public:
    virtual ~AnalyticsTransport() = default;
    virtual void post(const QUrl& endpoint, const QByteArray& formBody) = 0;
};

// Over the network, asynchronously; at most kMaxInFlight hits wait for an answer,
// later ones are dropped until some have been answered.
class NetworkAnalyticsTransport final : public AnalyticsTransport {
public:
    static constexpr int kMaxInFlight = 32;
    static constexpr int kTimeoutMs = 10000;

    NetworkAnalyticsTransport();
    ~NetworkAnalyticsTransport() override;
    void post(const QUrl& endpoint, const QByteArray& formBody) override;

private:
    std::unique_ptr<QNetworkAccessManager> network_;
    int inFlight_ = 0;
};

} // namespace platform

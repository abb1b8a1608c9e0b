/*
 * Posts each hit without waiting and counts the replies still open, so that a dead network cannot
 * pile up requests.
 */
#include "platform/AnalyticsTransport.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace platform {

NetworkAnalyticsTransport::NetworkAnalyticsTransport()
    : network_(std::make_unique<QNetworkAccessManager>())
{
}

NetworkAnalyticsTransport::~NetworkAnalyticsTransport() = default;

void NetworkAnalyticsTransport::post(const QUrl& endpoint, const QByteArray& formBody)
{
    // With 32 replies open, the next hit is dropped, not queued.
    if (inFlight_ >= kMaxInFlight)
        return;
    QNetworkRequest request(endpoint);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    request.setTransferTimeout(kTimeoutMs);
    QNetworkReply* reply = network_->post(request, formBody);
    ++inFlight_;
    // finished also follows an error or a timeout, so a failed hit gives its place back too.
    QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply] {
        --inFlight_;
        reply->deleteLater();
    });
}

} // namespace platform

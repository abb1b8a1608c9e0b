/*
 * Fetches one address with a GET and gathers the body in a record shared by the handlers of that
 * reply. The redirect, header and data handlers can only mark a refusal and abort; the finished
 * handler alone turns the outcome into bytes or none and calls `done`. Because an abort also ends
 * in finished, refused loads are answered on the same path as completed ones.
 */
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include "import/PhotoDownloader.h"
#include "import/PhotoUrl.h"

NetworkPhotoDownloader::NetworkPhotoDownloader()
    : network_(std::make_unique<QNetworkAccessManager>())
{
}

NetworkPhotoDownloader::~NetworkPhotoDownloader() = default;

void NetworkPhotoDownloader::load(const QUrl& url, Done done)
{
    QNetworkRequest request(url);
    request.setTransferTimeout(kStallMs);
    // Every hop of a redirect must be an address the import would load itself, and a load
    // from the web never turns to the local test server.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    QNetworkReply* reply = network_->get(request);

    struct Transfer {
        QByteArray body;
        bool tooLarge = false;
        bool refusedRedirect = false;
        Done done;
    };
    auto transfer = std::make_shared<Transfer>();
    transfer->done = std::move(done);

    QObject::connect(reply, &QNetworkReply::redirected, reply, [reply, transfer, url](const QUrl& target) {
        if (photourl::redirectAllowed(url, target)) {
            emit reply->redirectAllowed();
        } else {
            // The mark is set before the abort, which can run the finished handler at once.
            transfer->refusedRedirect = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, transfer] {
        // A declared length over 52,428,800 bytes stops the load early; when no length is
        // declared, the count in readyRead enforces the limit.
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > kMaxBytes) {
            transfer->tooLarge = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, transfer] {
        if (transfer->tooLarge)
            return;
        transfer->body.append(reply->readAll());
        if (transfer->body.size() > kMaxBytes) {
            transfer->tooLarge = true;
            transfer->body.clear();
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, transfer] {
        reply->deleteLater();
        if (!transfer->done)
            return;
        Done done = std::move(transfer->done);
        // A moved-from std::function has no guaranteed state, so it is emptied by hand; the check
        // above then stops a second answer.
        transfer->done = nullptr;
        if (!transfer->tooLarge)
            transfer->body.append(reply->readAll());
        // Without an HTTP answer the attribute is empty and reads as 0, which the range below
        // rejects.
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const bool ok = reply->error() == QNetworkReply::NoError && !transfer->tooLarge
            && !transfer->refusedRedirect && status >= 200 && status < 300 && transfer->body.size() <= kMaxBytes;
        if (ok)
            done(std::move(transfer->body));
        else
            done(std::nullopt);
    });
}

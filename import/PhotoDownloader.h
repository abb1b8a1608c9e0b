#pragma once
// Loads the bytes of a photo from a web address, asynchronously, with a size cap.

#include <functional>
#include <memory>
#include <optional>

#include <QByteArray>
#include <QUrl>

class QNetworkAccessManager;

class PhotoDownloader {
public:
    // The bytes, or none on any failure: a network error, an HTTP error status, a body
    // beyond the cap.
    using Done = std::function<void(std::optional<QByteArray> bytes)>;

    static constexpr qint64 kMaxBytes = qint64(50) * 1024 * 1024;

    virtual ~PhotoDownloader() = default;
    // `done` runs exactly once, later, on the UI thread.
    virtual void load(const QUrl& url, Done done) = 0;
};

// Over Qt's network stack.
class NetworkPhotoDownloader final : public PhotoDownloader {
public:
    NetworkPhotoDownloader();
    ~NetworkPhotoDownloader() override;
    void load(const QUrl& url, Done done) override;

    // A transfer that receives nothing for this long is given up.
    static constexpr int kStallMs = 30000;

private:
    std::unique_ptr<QNetworkAccessManager> network_;
};

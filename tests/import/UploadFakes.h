/*
 * Lets a test play the application, the native pickers and the network by hand. Requests are
 * recorded and their callbacks kept, and nothing is answered until the test calls status(),
 * iosCallback or answer(). Plain public fields set what the fakes return, and others hold what was
 * asked of them, so a test sets the first kind before acting and reads the second afterwards.
 */
#pragma once
// Stand-ins for what the import controller talks to: the application's services, the
// native pickers and the network. Each records what it was asked and lets a test answer.

#include <deque>
#include <optional>
#include <vector>

#include <QStringList>

#include "import/PhotoDownloader.h"
#include "import/UploadBridges.h"
#include "import/UploadHost.h"
#include "platform/ManualScheduler.h"

struct FakeUploadHost final : UploadHost {
    platform::ManualScheduler clock;
    QSize limit{2560, 1920};
    double canvasWidth = 700;
    double height = 768;
    double menuHeight = 60;
    double multiply = 1;
    QSize thumb{70, 70};
    QString ownData;

    bool overlayOpen = false;
    // Grows with every opening and is not emptied on closing, so a test can see the whole sequence
    // of texts.
    QStringList overlayTexts;
    struct Toast {
        QString text;
        bool trueIcon;
    };
    std::vector<Toast> toasts;
    QStringList events;
    double displayW = 0, displayH = 0;
    int historyClears = 0;
    int previewResets = 0;
    struct Entry {
        gfx::Bitmap full, display, thumb;
    };
    std::vector<Entry> history;

    // Hands out the clock by reference, so the test and the code under test share one scheduler.
    platform::Scheduler& scheduler() override { return clock; }
    void openProgressPanel(const QString& text) override
    {
        overlayOpen = true;
        overlayTexts << text;
    }
    void closeProcessPanel() override { overlayOpen = false; }
    void openMessageAlert(const QString& text, bool trueIcon) override { toasts.push_back({text, trueIcon}); }
    void GaTrackerEvent(const QString& category, const QString& label, const QString& action) override
    {
        events << category + "/" + label + "/" + action;
    }
    QSize outputLimit() const override { return limit; }
    QString dataFolder() const override { return ownData; }
    double uploadDisplayWidth() const override { return canvasWidth; }
    double appHeight() const override { return height; }
    double mainMenuHeight() const override { return menuHeight; }
    double displayMultiply() const override { return multiply; }
    QSize thumbSize() const override { return thumb; }
    void setDisplaySizeMax(double w, double h) override
    {
        displayW = w;
        displayH = h;
    }
    void clearHistory() override
    {
        // The count survives, while the entries go: a test can tell a cleared history from one
        // that was never filled.
        ++historyClears;
        history.clear();
    }
    void resetPreviewForUpload() override { ++previewResets; }
    void addHistoryAction(gfx::Bitmap full, gfx::Bitmap display, gfx::Bitmap thumbnail) override
    {
        history.push_back({std::move(full), std::move(display), std::move(thumbnail)});
    }
};

struct FakeUploadBridges final : UploadBridges {
    bool pickerAvailable = true;
    bool galleryAvailable = true;
    bool iosAvailable = true;
    bool iosThrows = false;
    StatusHandler androidListener;
    IosCallback iosCallback;
    QStringList calls;
    QSize iosMaxSize;
    std::optional<QRectF> iosAnchor;

    bool browseForImage(StatusHandler onStatus) override
    {
        // Logged before the availability check, so refused attempts show in calls too. A refusal
        // returns false and keeps no handler.
        calls << "browseForImage";
        if (!pickerAvailable)
            return false;
        androidListener = std::move(onStatus);
        return true;
    }
    bool openCamera(StatusHandler onStatus) override
    {
        calls << "openCamera";
        if (!galleryAvailable)
            return false;
        // Shares one slot with browseForImage: the later successful call replaces the earlier
        // handler.
        androidListener = std::move(onStatus);
        return true;
    }
    void releaseAndroid() override
    {
        calls << "releaseAndroid";
        androidListener = nullptr;
    }
    bool displayIos(bool camera, std::optional<QRectF> anchor, QSize maxSize, IosCallback callback) override
    {
        // iosThrows is tested before iosAvailable, so the exception wins when both are set to
        // fail.
        calls << (camera ? "displayCamera" : "displayImagePicker");
        if (iosThrows)
            throw std::runtime_error("the picker cannot be shown");
        if (!iosAvailable)
            return false;
        iosMaxSize = maxSize;
        iosAnchor = anchor;
        iosCallback = std::move(callback);
        return true;
    }
    // Leaves iosCallback in place, unlike releaseAndroid(), so a test can still deliver an answer
    // after the release.
    void releaseIos() override { calls << "releaseIos"; }

    // A status as the native side sends it; nothing once the bridge was released.
    void status(const QString& code, const QString& level)
    {
        if (androidListener) {
            // The handler may call releaseAndroid(), which clears androidListener; the copy keeps
            // the callable alive while it runs.
            StatusHandler listener = androidListener;
            listener(code, level);
        }
    }
};

struct FakeDownloader final : PhotoDownloader {
    struct Request {
        QUrl url;
        Done done;
    };
    std::deque<Request> requests;

    void load(const QUrl& url, Done done) override { requests.push_back({url, std::move(done)}); }

    // Answers the oldest request.
    void answer(std::optional<QByteArray> bytes)
    {
        // A request must be waiting, since front() on an empty deque is undefined. It is taken off
        // the queue before its callback runs, because that callback may call load() and add
        // another.
        Request r = std::move(requests.front());
        requests.pop_front();
        r.done(std::move(bytes));
    }
};

#pragma once
// The analytics tracker over its native extension: page views and events reach
// Google Analytics through the extension, which delivers them on its own time.
// Every call is guarded: without the extension nothing is sent and nothing fails.

#include <memory>

#include <QString>

#include "platform/ExtensionContext.h"

class GATracker {
public:
    static inline const QString ANDROID_EXTENSION_ID = QStringLiteral("com.vesk.android.gatracker");
    static inline const QString IOS_EXTENSION_ID = QStringLiteral("com.vesk.ios.gatracker");

    // `extensionId` names the platform's analytics extension.
    GATracker(platform::ExtensionHost* host, const QString& extensionId);

    // Creates the extension context; without one every later call does nothing.
    void init();
    void startNewSession(const QString& accountID, bool isDebug = false, int interval = 20);
    void trackPageView(const QString& uri);
    void trackEvent(const QString& category, const QString& action, const QString& label = QString(),
                    int value = -1);

    platform::ExtensionContext* context() const { return context_.get(); }

private:
    platform::ExtensionHost* host_;
    QString extensionId_;
    std::unique_ptr<platform::ExtensionContext> context_;
};

#pragma once
// The desktop analytics extension: each page view and event becomes one Google
// Analytics Measurement Protocol hit, posted to the endpoint for the property id
// that the session was started with. Without a property id nothing is sent.
//
// Functions: "startNewSession" (accountID, interval, isDebug), "trackPageView"
// (uri), "trackEvent" (category, action, label, value; a negative value is left out).

#include <QUrl>

#include "platform/AnalyticsTransport.h"
#include "platform/ExtensionContext.h"

namespace platform {

class MeasurementProtocolTracker final : public ExtensionContext {
    Q_OBJECT
public:
    static inline const QString kDefaultEndpoint = QStringLiteral("https://www.google-analytics.com/collect");

    // `endpoint` empty: kDefaultEndpoint. The client id is new for every tracker.
    MeasurementProtocolTracker(AnalyticsTransport& transport, const QString& endpoint, const QString& appName);

    QVariant call(const QString& function, const QVariantList& arguments) override;
    void dispose() override { disposed_ = true; }

private:
    void send(QList<std::pair<QString, QString>> fields);

    AnalyticsTransport& transport_;
    QUrl endpoint_;
    QString appName_;
    QString clientId_;
    QString propertyId_;
    bool disposed_ = false;
};

} // namespace platform

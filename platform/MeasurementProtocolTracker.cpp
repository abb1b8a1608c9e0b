/*
 * Turns calls by name into percent-encoded form bodies and posts them through the transport.
 * startNewSession only stores the property id, and send() drops hits while that id is empty, so it
 * has to come before page views and events. Callers get an invalid QVariant whether or not a hit
 * was posted, and unknown function names are ignored.
 */
#include "platform/MeasurementProtocolTracker.h"

#include <QUuid>

namespace platform {

MeasurementProtocolTracker::MeasurementProtocolTracker(AnalyticsTransport& transport, const QString& endpoint,
                                                       const QString& appName)
    : transport_(transport)
    , endpoint_(endpoint.isEmpty() ? kDefaultEndpoint : endpoint)
    , appName_(appName)
    , clientId_(QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    const QString scheme = endpoint_.scheme();
    if (!endpoint_.isValid() || (scheme != QLatin1String("https") && scheme != QLatin1String("http"))) {
        qWarning("analytics: the endpoint %s is not an http(s) address; nothing is sent", qPrintable(endpoint));
        // An empty QUrl is not valid, which is what send() tests before posting.
        endpoint_ = QUrl();
    }
}

QVariant MeasurementProtocolTracker::call(const QString& function, const QVariantList& arguments)
{
    if (disposed_)
        return {};
    if (function == QLatin1String("startNewSession")) {
        // A missing argument gives an empty id, which stops sending until a session starts with a
        // real one.
        propertyId_ = arguments.value(0).toString().trimmed();
    } else if (function == QLatin1String("trackPageView")) {
        const QString page = arguments.value(0).toString();
        // The path gets a leading slash, the title stays as given: "home" is sent as dp "/home"
        // and dt "home".
        send({{"t", "pageview"}, {"dp", page.startsWith(QLatin1Char('/')) ? page : QLatin1Char('/') + page},
              {"dt", page}});
    } else if (function == QLatin1String("trackEvent")) {
        QList<std::pair<QString, QString>> fields{
            {"t", "event"}, {"ec", arguments.value(0).toString()}, {"ea", arguments.value(1).toString()}};
        const QString label = arguments.value(2).toString();
        if (!label.isEmpty())
            fields.append({"el", label});
        // The protocol takes only whole numbers from 0 up; the app's -1 means "no value".
        const int value = arguments.value(3, -1).toInt();
        // A missing fourth argument counts as -1 and adds no field; 0 is sent.
        if (value >= 0)
            fields.append({"ev", QString::number(value)});
        send(fields);
    }
    return {};
}

void MeasurementProtocolTracker::send(QList<std::pair<QString, QString>> fields)
{
    if (propertyId_.isEmpty() || !endpoint_.isValid())
        return;
    // Prepended in reverse, so the body starts with v, tid, cid, an.
    fields.prepend({"an", appName_});
    fields.prepend({"cid", clientId_});
    fields.prepend({"tid", propertyId_});
    fields.prepend({"v", "1"});
    QByteArray body;
    for (const auto& [key, value] : fields) {
        if (!body.isEmpty())
            body += '&';
        // Encoded piece by piece, so a label such as "a&b" travels as "a%26b" and does not split
        // the field.
        body += QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value);
    }
    transport_.post(endpoint_, body);
}

} // namespace platform

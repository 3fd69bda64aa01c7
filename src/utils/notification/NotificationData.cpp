/*
 * Turns a payload into compact JSON text and back; encode() and decode() must agree on the two key
 * names.
 */
#include "utils/notification/NotificationData.h"

#include <QJsonDocument>

namespace {

QString compact(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

} // namespace

QString NotificationData::encode() const
{
    return compact({{"notificationBody", notificationBody}, {"data", data}});
}

std::optional<NotificationData> NotificationData::decode(const QString &encoded)
{
    const QJsonDocument document = QJsonDocument::fromJson(encoded.toUtf8());
    // Malformed text gives a null document, whose lookup is undefined, so it is refused here just
    // like a body that is no string.
    const QJsonValue body = document["notificationBody"];
    if (!body.isString())
        return std::nullopt;
    // Missing data, or data that is no object, becomes an empty object.
    return NotificationData{body.toString(), document["data"].toObject()};
}

QString NotificationData::toString() const
{
    return notificationBody + " {Data " + compact(data) + "}";
}

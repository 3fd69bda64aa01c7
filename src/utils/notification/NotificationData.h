#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

/// The payload of a notification. It outlives the process, so it travels as JSON text.
struct NotificationData
{
    QString notificationBody;
    /// For a reminder, the fields of its Alarm.
    QJsonObject data;

    QString encode() const;
    static std::optional<NotificationData> decode(const QString &encoded);

    QString toString() const;
};

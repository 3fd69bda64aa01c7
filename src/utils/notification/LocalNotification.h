#pragma once

#include "platform/Moment.h"
#include "platform/device/NotificationService.h"
#include "platform/device/SystemFacts.h"
#include "utils/notification/NotificationData.h"

/// The one link to the device's notifications and icon badge. On a device without the service, or
/// where it would not open, every operation does nothing.
class LocalNotification : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    LocalNotification(NotificationService *service, const SystemFacts &system);

    void initLocalNotificationManager();

    /// A fire moment that is none or past is ignored.
    void setReminderNotification(const QString &identifier, const Moment &fire, const QString &body,
                                 const QJsonObject &data);
    void setIOSLocalNotification(const QString &identifier, const Moment &fire, const QString &body,
                                 const NotificationData &payload, int badgeNumber, const QString &actionLabel,
                                 int repeatInterval, bool playSound, bool hasAction);
    void setAndroidLocalNotification(const QString &identifier, const Moment &fire, const QString &body,
                                     const NotificationData &payload, int badgeNumber,
                                     const QString &tickerText, bool repeatAlertUntilAcknowledged,
                                     bool playSound, bool hasAction);
    void cancelNotification(const QString &identifier);
    void clearAppIconBadge();

signals:
    /// The user acted on a notification, and its text is to be shown in a one-button alert.
    void alertRequested(const QString &title, const QString &message);

private:
    void schedule(const QString &identifier, const Notification &notification);
    void handleAction(const QString &identifier, const QString &actionData);

    NotificationService *const m_deviceService;
    const SystemFacts &m_system;
    NotificationService *m_handle = nullptr;
};

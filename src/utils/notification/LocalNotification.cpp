/*
 * Schedules reminders with the device's notification service and turns the user's action on one
 * back into an alert. initLocalNotificationManager() has to succeed first, as scheduling,
 * cancelling and clearing the badge have no effect while m_handle is null. A reminder goes through
 * the iOS or the Android method, which fills in a notification and ends in schedule(). Its payload
 * travels along as text and is read again in handleAction().
 */
#include "utils/notification/LocalNotification.h"

#include "platform/device/Clock.h"
#include "utils/DeviceUtils.h"

// The system facts are kept by reference and the service as a bare pointer, so both have to
// outlive this object.
LocalNotification::LocalNotification(NotificationService *service, const SystemFacts &system)
    : m_deviceService(service), m_system(system)
{
}

void LocalNotification::initLocalNotificationManager()
{
    if (!m_deviceService || !m_deviceService->open())
        return;
    // Set only after open() has succeeded, so null covers both a missing service and one that
    // would not open. Run this once: a second success would connect again, and each action would
    // be handled twice.
    m_handle = m_deviceService;
    connect(m_handle, &NotificationService::actionReported, this, &LocalNotification::handleAction);
}

void LocalNotification::setReminderNotification(const QString &identifier, const Moment &fire,
                                                const QString &body, const QJsonObject &data)
{
    // A moment equal to now still passes.
    if (!fire || fire < Clock::now())
        return;

    constexpr int badgeNumber = 1;
    // Serves as the action's label on iOS and as the ticker text on Android.
    const QString action = "Visualizza";
    const NotificationData payload{body, data};
    // On any other system neither branch is taken and nothing is scheduled.
    if (DeviceUtils::isIOS(m_system)) {
        setIOSLocalNotification(identifier, fire, body, payload, badgeNumber, action, /*repeatInterval=*/0,
                                /*playSound=*/true, /*hasAction=*/true);
    } else if (DeviceUtils::isAndroid(m_system)) {
        setAndroidLocalNotification(identifier, fire, body, payload, badgeNumber, action,
                                    /*repeatAlertUntilAcknowledged=*/true, /*playSound=*/true,
                                    /*hasAction=*/true);
    }
}

void LocalNotification::setIOSLocalNotification(const QString &identifier, const Moment &fire,
                                                const QString &body, const NotificationData &payload,
                                                int badgeNumber, const QString &actionLabel,
                                                int repeatInterval, bool playSound, bool hasAction)
{
    Notification notification{
        fire.toLocalDateTime(), body, payload.encode(), badgeNumber, playSound, hasAction};
    notification.actionLabel = actionLabel;
    notification.repeatInterval = repeatInterval;
    schedule(identifier, notification);
}

void LocalNotification::setAndroidLocalNotification(const QString &identifier, const Moment &fire,
                                                    const QString &body, const NotificationData &payload,
                                                    int badgeNumber, const QString &tickerText,
                                                    bool repeatAlertUntilAcknowledged, bool playSound,
                                                    bool hasAction)
{
    Notification notification{
        fire.toLocalDateTime(), body, payload.encode(), badgeNumber, playSound, hasAction};
    notification.iconType = Notification::Icon::Information;
    notification.repeatAlertUntilAcknowledged = repeatAlertUntilAcknowledged;
    notification.tickerText = tickerText;
    schedule(identifier, notification);
}

void LocalNotification::cancelNotification(const QString &identifier)
{
    if (m_handle)
        m_handle->cancel(identifier);
}

void LocalNotification::clearAppIconBadge()
{
    if (m_handle)
        m_handle->setBadgeNumber(0);
}

void LocalNotification::schedule(const QString &identifier, const Notification &notification)
{
    // Availability is asked anew for each notification; cancelling and the badge need only the
    // handle.
    if (m_handle && m_handle->isAvailable())
        m_handle->schedule(identifier, notification);
}

void LocalNotification::handleAction(const QString &identifier, const QString &actionData)
{
    // Text that does not decode raises no alert and cancels nothing.
    if (const auto payload = NotificationData::decode(actionData)) {
        emit alertRequested("Notifica", payload->notificationBody);
        cancelNotification(identifier);
    }
}

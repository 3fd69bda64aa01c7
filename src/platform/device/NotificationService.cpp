/*
 * Serialises notifications and holds reported actions until the service is open. Reports are
 * queued to this object's thread, so m_reports is changed there alone, whichever thread reports.
 */
#include "platform/device/NotificationService.h"

#include <QJsonDocument>
#include <QJsonObject>

QString Notification::toJson() const
{
    const QJsonObject fields{
        {"fireDate", fireDate.toString("yyyy-MM-ddTHH:mm:ss")},
        {"body", body},
        {"actionData", actionData},
        {"numberAnnotation", numberAnnotation},
        {"playSound", playSound},
        {"hasAction", hasAction},
        {"informationIcon", iconType == Icon::Information},
        {"repeatAlertUntilAcknowledged", repeatAlertUntilAcknowledged.value_or(false)},
        {"tickerText", tickerText.value_or("")},
    };
    return QString::fromUtf8(QJsonDocument(fields).toJson(QJsonDocument::Compact));
}

bool NotificationService::open()
{
    m_open = connectToSystem();
    // Queued, so that the caller can still connect to actionReported() after open() returns. If
    // opening failed, the reports stay for a later attempt.
    QMetaObject::invokeMethod(this, &NotificationService::deliverReports, Qt::QueuedConnection);
    return m_open;
}

void NotificationService::reportAction(const QString &identifier, const QString &actionData)
{
    const auto report = [this, identifier, actionData] {
        m_reports.append({identifier, actionData});
        deliverReports();
    };
    QMetaObject::invokeMethod(this, report, Qt::QueuedConnection);
}

void NotificationService::deliverReports()
{
    if (!m_open)
        return;
    // Emptied before the first signal, so a delivery nested in a handler repeats nothing.
    for (const auto &[identifier, actionData] : std::exchange(m_reports, {}))
        emit actionReported(identifier, actionData);
}

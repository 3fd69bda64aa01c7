#pragma once

#include <QDateTime>
#include <QObject>

#include <optional>

/// A notification as handed to the device. What is not set keeps the service's default.
struct Notification
{
    enum class Icon { Information };

    /// In local time; the device fires at this reading of its clock, in whatever zone it then is.
    QDateTime fireDate;
    QString body;
    /// Travels with the notification and comes back when the user acts on it.
    QString actionData;
    int numberAnnotation = 0;
    bool playSound = false;
    bool hasAction = false;

    std::optional<QString> actionLabel = {};
    /// A calendar unit, or 0 for no repetition.
    std::optional<int> repeatInterval = {};
    std::optional<Icon> iconType = {};
    std::optional<bool> repeatAlertUntilAcknowledged = {};
    std::optional<QString> tickerText = {};

    /// The form in which Android keeps it while the app is not running.
    QString toJson() const;
};

/// The device's local notifications and application badge.
class NotificationService : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// From a successful open on, the user's actions are reported, earlier ones included.
    [[nodiscard]] bool open();

    virtual bool isAvailable() const = 0;
    virtual void schedule(const QString &identifier, const Notification &notification) = 0;
    virtual void cancel(const QString &identifier) = 0;
    virtual void setBadgeNumber(int number) = 0;

    /// For the native side, from any thread. A tap can be what starts the app, so the report is
    /// held until the service is open and the event loop has regained control.
    void reportAction(const QString &identifier, const QString &actionData);

signals:
    void actionReported(const QString &identifier, const QString &actionData);
    void statusReported(const QString &status);

protected:
    virtual bool connectToSystem() = 0;

private:
    void deliverReports();

    QList<std::pair<QString, QString>> m_reports;
    bool m_open = false;
};

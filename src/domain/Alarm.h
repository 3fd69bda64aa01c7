#pragma once

#include "domain/Record.h"
#include "platform/Moment.h"

#include <QJsonObject>

class BaseMedicalApplication;

/// A reminder of an intervention, or one of the three defaults that new interventions copy.
class Alarm : public Record
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Records come from the presentation models.")
    Q_PROPERTY(int days READ days WRITE setDays NOTIFY daysChanged)
    Q_PROPERTY(Moment time READ time WRITE setTime NOTIFY timeChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(QString label READ label NOTIFY numberReminderChanged)
    Q_PROPERTY(QString message READ message CONSTANT)
    Q_PROPERTY(QString hourLabel READ hourLabel NOTIFY timeChanged)

public:
    explicit Alarm(int numberReminder = -1, int days = 0, Moment time = {}, bool enabled = false);

    std::shared_ptr<Alarm> clone() const { return deepCopy(this); }

    /// The reminder as a value, for the settings and for the payload of its notification.
    QJsonObject toJson() const;
    /// None unless the object is a whole reminder.
    static std::shared_ptr<Alarm> fromJson(const QJsonObject &json);

    /// Identifies the reminder's notification for life.
    QString alarmUid() const;
    void setAlarmUid(const QString &uid) { change(m_alarmUid, uid, &Alarm::alarmUidChanged); }

    /// How many calendar days before the event the reminder fires.
    int days() const { return m_days; }
    void setDays(int days) { change(m_days, days, &Alarm::daysChanged); }

    /// Only its hours and minutes count.
    Moment time() const { return m_time; }
    void setTime(const Moment &time) { change(m_time, time, &Alarm::timeChanged); }

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled) { change(m_enabled, enabled, &Alarm::enabledChanged); }

    int numberReminder() const { return m_numberReminder; }
    void setNumberReminder(int number) { change(m_numberReminder, number, &Alarm::numberReminderChanged); }

    BaseMedicalApplication *baseMedicalApplication() const;
    void setBaseMedicalApplication(BaseMedicalApplication *intervention);

    QString label() const;
    QString message() const;
    QString hourLabel() const;
    int daysInSeconds() const;

signals:
    void alarmUidChanged();
    void daysChanged();
    void timeChanged();
    void enabledChanged();
    void numberReminderChanged();
    void baseMedicalApplicationChanged();

private:
    void copyWith(Copier &copier) const override;

    mutable QString m_alarmUid;
    int m_numberReminder;
    int m_days;
    Moment m_time;
    bool m_enabled;
    QPointer<BaseMedicalApplication> m_intervention;
};

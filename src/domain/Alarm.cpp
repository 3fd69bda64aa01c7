/*
 * Holds a reminder as a number of days, a time and a switch, and turns it into JSON, display texts
 * and copies. Its uid is made when first asked for and then stays with it through JSON and
 * copying. The intervention is not part of the JSON, so it has to be set again after fromJson().
 */
#include "domain/Alarm.h"

#include "domain/BaseMedicalApplication.h"
#include "platform/DateFormatter.h"

#include <QUuid>

Alarm::Alarm(int numberReminder, int days, Moment time, bool enabled)
    : m_numberReminder(numberReminder), m_days(days), m_time(time), m_enabled(enabled)
{
}

QJsonObject Alarm::toJson() const
{
    return {{"numberReminder", m_numberReminder},
            {"days", m_days},
            {"time", m_time.toString()},
            {"enabled", m_enabled},
            {"alarmUid", alarmUid()}};
}

std::shared_ptr<Alarm> Alarm::fromJson(const QJsonObject &json)
{
    // The time and the uid are not checked here. A missing uid reads as empty, and alarmUid() then
    // makes a new one.
    if (!json["numberReminder"].isDouble() || !json["days"].isDouble() || !json["enabled"].isBool())
        return nullptr;
    auto alarm =
        std::make_shared<Alarm>(json["numberReminder"].toInt(), json["days"].toInt(),
                                Moment::fromString(json["time"].toString()), json["enabled"].toBool());
    alarm->setAlarmUid(json["alarmUid"].toString());
    return alarm;
}

QString Alarm::alarmUid() const
{
    // Made on first use: most reminders are read from the file and bring their own.
    if (m_alarmUid.isEmpty())
        m_alarmUid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    return m_alarmUid;
}

BaseMedicalApplication *Alarm::baseMedicalApplication() const
{
    return m_intervention;
}

void Alarm::setBaseMedicalApplication(BaseMedicalApplication *intervention)
{
    change(m_intervention, intervention, &Alarm::baseMedicalApplicationChanged);
}

QString Alarm::label() const
{
    return QString("Promemoria %1").arg(m_numberReminder);
}

QString Alarm::message() const
{
    return QString("%1 giorni dalla data evento \navviso alle ore: %2\n%3")
        .arg(QString::number(m_days), hourLabel(), m_enabled ? "Attivo" : "Non attivo");
}

QString Alarm::hourLabel() const
{
    return DateFormatter::timeOfDay().format(m_time);
}

int Alarm::daysInSeconds() const
{
    // 3 days give 259200; an int has room for up to 24855 days.
    return static_cast<int>(std::chrono::seconds(std::chrono::days(m_days)).count());
}

void Alarm::copyWith(Copier &copier) const
{
    const auto copy = copier.startCopyOf(this);
    // Asks for the uid instead of copying the field, which may still be empty; original and copy
    // would then each make a different one.
    copy->m_alarmUid = alarmUid();
    copy->m_numberReminder = m_numberReminder;
    copy->m_days = m_days;
    copy->m_time = m_time;
    copy->m_enabled = m_enabled;
    // Points to the copied intervention, not the original. The pointer owns nothing, so something
    // else has to keep that copy alive.
    copy->m_intervention = copier.copyOf(baseMedicalApplication()).get();
}

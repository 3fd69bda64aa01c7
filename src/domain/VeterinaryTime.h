#pragma once

#include "domain/Record.h"
#include "platform/Moment.h"

class Veterinary;

/// One weekly opening interval of a veterinarian. Only the hours and minutes of its ends are shown.
class VeterinaryTime : public Record
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Records come from the presentation models.")
    Q_PROPERTY(int weekDay READ weekDay WRITE setWeekDay NOTIFY weekDayChanged)

public:
    /// On every working day, from now to now.
    VeterinaryTime();

    std::shared_ptr<VeterinaryTime> clone() const { return deepCopy(this); }

    /// 0 for every working day, 1 to 7 for Monday to Sunday.
    int weekDay() const { return m_weekDay; }
    void setWeekDay(int day) { change(m_weekDay, day, &VeterinaryTime::weekDayChanged); }

    Moment timeFrom() const { return m_timeFrom; }
    void setTimeFrom(const Moment &time) { change(m_timeFrom, time, &VeterinaryTime::timeFromChanged); }

    Moment timeTo() const { return m_timeTo; }
    void setTimeTo(const Moment &time) { change(m_timeTo, time, &VeterinaryTime::timeToChanged); }

    Veterinary *veterinary() const;
    void setVeterinary(Veterinary *veterinary);

signals:
    void weekDayChanged();
    void timeFromChanged();
    void timeToChanged();
    void veterinaryChanged();

private:
    void copyWith(Copier &copier) const override;

    int m_weekDay = 0;
    Moment m_timeFrom;
    Moment m_timeTo;
    QPointer<Veterinary> m_veterinary;
};

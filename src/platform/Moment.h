#pragma once

#include <QDateTime>
#include <QtQml/qqmlregistration.h>

#include <compare>

/// A day and a time of day as read off the wall, in whatever time zone the device is: an appointment
/// at 09:30 stays at 09:30 when the user travels. The default value is "none", earlier than all others.
class Moment
{
    Q_GADGET
    QML_VALUE_TYPE(moment)

public:
    Moment() = default;
    /// None unless both halves are valid.
    Moment(QDate date, QTime time);

    /// Reads "2026-03-03 09:30:00.000"; none for anything else.
    static Moment fromString(QStringView text);
    QString toString() const;

    explicit operator bool() const { return m_date.isValid(); }
    QDate date() const { return m_date; }
    QTime time() const { return m_time; }

    /// The instant at which the device's clock shows this moment. A time that the change to summer
    /// time skips is taken an hour later.
    QDateTime toLocalDateTime() const;

    friend bool operator==(const Moment &, const Moment &) = default;
    friend std::strong_ordering operator<=>(const Moment &a, const Moment &b);

private:
    QDate m_date;
    QTime m_time;
};

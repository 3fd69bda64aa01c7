/*
 * Converts moments to and from text, resolves them to instants and orders them. The constructor
 * stores both halves or neither, so a valid date is proof of a valid time.
 */
#include "platform/Moment.h"

namespace {
constexpr qsizetype DATE_LENGTH = 10;
constexpr int SECONDS_PER_HOUR = 3600;
} // namespace

Moment::Moment(QDate date, QTime time)
{
    if (date.isValid() && time.isValid()) {
        m_date = date;
        m_time = time;
    }
}

Moment Moment::fromString(QStringView text)
{
    if (text.size() <= DATE_LENGTH)
        return {};
    return {QDate::fromString(text.first(DATE_LENGTH), Qt::ISODate),
            QTime::fromString(text.sliced(DATE_LENGTH + 1), Qt::ISODateWithMs)};
}

QString Moment::toString() const
{
    return *this ? m_date.toString(Qt::ISODate) + u' ' + m_time.toString(Qt::ISODateWithMs) : QString();
}

QDateTime Moment::toLocalDateTime() const
{
    const QDateTime local(m_date, m_time);
    // A time skipped by summer time may come back invalid or shifted, depending on Qt; either way
    // 02:30 goes on to become 03:30.
    if (!*this || (local.isValid() && local.time() == m_time))
        return local;
    return {m_date, m_time.addSecs(SECONDS_PER_HOUR)};
}

std::strong_ordering operator<=>(const Moment &a, const Moment &b)
{
    const auto key = [](const Moment &moment) {
        return std::pair(moment.m_date.toJulianDay(), moment.m_time.msecsSinceStartOfDay());
    };
    return key(a) <=> key(b);
}

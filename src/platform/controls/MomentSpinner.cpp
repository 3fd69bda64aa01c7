/*
 * Maps a moment to wheel rows and a turned wheel to a proposed moment. A pick only emits edited();
 * the rows move once a new value comes back through setValue(). Day, month and year picks all end
 * in pickDate(), which fits the remembered day to the month.
 */
#include "platform/controls/MomentSpinner.h"

#include "platform/DateFormatter.h"
#include "platform/device/Clock.h"

namespace {

constexpr int FIRST_YEAR = 1970;
constexpr int LAST_YEAR = 2099;

QStringList numbers(int first, int last)
{
    QStringList labels;
    for (int number = first; number <= last; ++number)
        labels.append(QString::number(number).rightJustified(2, u'0'));
    return labels;
}

} // namespace

MomentSpinner::MomentSpinner(QQuickItem *parent)
    : QQuickItem(parent), m_value(Clock::now()), m_wishedDay(m_value.date().day())
{
}

void MomentSpinner::setValue(const Moment &value)
{
    const Moment shown = value ? value : Clock::now();
    // The wished day stays while the shown day is what clamping it gives: a wish of 31 outlives 28
    // February, but 15 February replaces it with 15.
    if (shown.date().day() != std::min(m_wishedDay, shown.date().daysInMonth()))
        m_wishedDay = shown.date().day();
    if (std::exchange(m_value, shown) != shown)
        emit valueChanged();
}

QStringList MomentSpinner::dayLabels()
{
    return numbers(1, 31);
}

QStringList MomentSpinner::monthLabels()
{
    QStringList labels;
    for (int month = 1; month <= 12; ++month)
        labels.append(DateFormatter::locale().monthName(month));
    return labels;
}

QStringList MomentSpinner::yearLabels()
{
    return numbers(FIRST_YEAR, LAST_YEAR);
}

QStringList MomentSpinner::hourLabels()
{
    return numbers(0, 23);
}

QStringList MomentSpinner::minuteLabels()
{
    return numbers(0, 59);
}

int MomentSpinner::yearRow() const
{
    // A year outside the wheel rests on its nearest end: 2105 gives row 129.
    return std::clamp(m_value.date().year(), FIRST_YEAR, LAST_YEAR) - FIRST_YEAR;
}

void MomentSpinner::pickDay(int row)
{
    m_wishedDay = std::min(row + 1, daysInMonth());
    pickMonth(monthRow());
}

void MomentSpinner::pickYear(int row)
{
    pickDate(FIRST_YEAR + row, m_value.date().month());
}

void MomentSpinner::pickDate(int year, int month)
{
    const int day = std::min(m_wishedDay, QDate(year, month, 1).daysInMonth());
    emit edited({QDate(year, month, day), m_value.time()});
}

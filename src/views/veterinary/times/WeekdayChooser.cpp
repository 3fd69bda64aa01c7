/*
 * Sets the weekday of the selected time in place, leaving the storing to others.
 */
#include "views/veterinary/times/WeekdayChooser.h"

void WeekdayChooser::initData()
{
    const VeterinaryTime *time = m_model->selectedVeterinaryTime();
    // A weekday such as 9 has no row, so row 0 stays chosen.
    if (time && time->weekDay() >= 0 && time->weekDay() < weekdayNames().size())
        change(m_selectedIndex, time->weekDay(), &WeekdayChooser::selectedIndexChanged);
}

void WeekdayChooser::save()
{
    if (VeterinaryTime *time = m_model->selectedVeterinaryTime())
        time->setWeekDay(m_selectedIndex);
    navigator().pop();
}

/*
 * Edits the working copy of a reminder. saveAndClose() only sets a flag, and leave() then saves if
 * it is set and cancels otherwise.
 */
#include "views/settings/AlarmPresenter.h"

void AlarmPresenter::initData()
{
    if (Alarm *workingCopy = m_settingsPM->tmpAlarm())
        m_alarm = share(workingCopy);
}

QStringList AlarmPresenter::dayChoices() const
{
    QStringList labels;
    for (const int days : m_settingsPM->reminderDaysList())
        labels.append(spinnerLabel(days));
    return labels;
}

int AlarmPresenter::daysIndex() const
{
    // A day count missing from the list gives -1, which becomes row 0; the reminder itself keeps
    // its value.
    return std::max(0, int(m_settingsPM->reminderDaysList().indexOf(m_alarm->days())));
}

void AlarmPresenter::setDaysIndex(int index)
{
    m_alarm->setDays(m_settingsPM->reminderDaysList().at(index));
    emit daysChanged();
}

void AlarmPresenter::saveAndClose()
{
    m_saveData = true;
    navigator().pop();
}

void AlarmPresenter::leave()
{
    if (m_saveData)
        m_settingsPM->saveAlarm();
    else
        m_settingsPM->cancelAlarm();
}

/*
 * Reminders are edited on a clone, which replaces the selected one in the settings' list on save;
 * saving ends by clearing both.
 */
#include "views/settings/presentation/SettingsPM.h"

void SettingsPM::editAlarm(Alarm *alarm)
{
    change(m_selectedAlarm, share(alarm), &SettingsPM::selectedAlarmChanged);
    change(m_tmpAlarm, alarm ? alarm->clone() : nullptr, &SettingsPM::tmpAlarmChanged);
}

void SettingsPM::saveAlarm()
{
    if (const int position = m_settings->alarms()->indexOf(selectedAlarm()); position >= 0)
        m_settings->alarms()->replace(position, m_tmpAlarm);
    cancelAlarm();
}

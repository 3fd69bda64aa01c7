#pragma once

#include "domain/Settings.h"

/// The three default reminders, edited one at a time through a working copy. It knows nothing of
/// storage: whoever publishes the settings sees the replacement and keeps it.
class SettingsPM : public Observable
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shared object.")
    Q_PROPERTY(Settings *settings READ settings WRITE setSettings NOTIFY settingsChanged)
    Q_PROPERTY(Alarm *tmpAlarm READ tmpAlarm NOTIFY tmpAlarmChanged)

public:
    using Observable::Observable;

    void init() { m_reminderDaysList = {1, 2, 3, 4, 5, 6, 7, 14, 21, 30}; }

    Settings *settings() const { return m_settings; }
    void setSettings(Settings *settings) { change(m_settings, settings, &SettingsPM::settingsChanged); }

    /// The choices of days before the event.
    QList<int> reminderDaysList() const { return m_reminderDaysList; }

    Alarm *selectedAlarm() const { return m_selectedAlarm.get(); }
    Alarm *tmpAlarm() const { return m_tmpAlarm.get(); }

    Q_INVOKABLE void editAlarm(Alarm *alarm);
    /// Puts the working copy in the place of the selected reminder.
    Q_INVOKABLE void saveAlarm();
    Q_INVOKABLE void cancelAlarm() { editAlarm(nullptr); }

signals:
    void settingsChanged();
    void selectedAlarmChanged();
    void tmpAlarmChanged();

private:
    Settings *m_settings = nullptr;
    QList<int> m_reminderDaysList;
    std::shared_ptr<Alarm> m_selectedAlarm;
    std::shared_ptr<Alarm> m_tmpAlarm;
};

#pragma once

#include "domain/Setting.h"

#include <QHash>

/// The six settings, as a view of their rows: whatever is changed here is changed in its row.
class Settings : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(ObjectList *alarms READ alarms CONSTANT)

public:
    static constexpr auto ALARM_1 = "alarm_1";
    static constexpr auto ALARM_2 = "alarm_2";
    static constexpr auto ALARM_3 = "alarm_3";
    static constexpr auto DB_SCHEMA_VERSION = "db_schema_version";
    static constexpr auto APP_VERSION = "app_version";
    static constexpr auto APP_INITIALIZED = "app_initialized";

    /// A key that is missing, or whose value is not of its kind, gets its default.
    explicit Settings(SharedList<Setting> rows = {});

    const SharedList<Setting> &settingsList() const { return m_settingsList; }

    /// The three default reminders.
    ObservableList<Alarm> *alarms() { return &m_alarms; }
    /// `store` gets the row of each reminder that is replaced. If it fails, the old reminder is put back.
    void storeAlarmsWith(std::function<bool(Setting &)> store) { m_store = std::move(store); }

    double dbSchemaVersion() const { return std::get<double>(row(DB_SCHEMA_VERSION).value()); }
    void setDbSchemaVersion(double version) { row(DB_SCHEMA_VERSION).setValue(version); }

    double appVersion() const { return std::get<double>(row(APP_VERSION).value()); }
    void setAppVersion(double version) { row(APP_VERSION).setValue(version); }

    bool initialized() const { return std::get<bool>(row(APP_INITIALIZED).value()); }
    void setInitialized(bool initialized) { row(APP_INITIALIZED).setValue(initialized); }

signals:
    /// The value of any of the six rows changed.
    void changed();

private:
    Setting &row(const QString &key) const { return *m_rowsByKey.value(key); }
    void ensure(const QString &key, const Setting::Value &defaultValue);
    void takeOverAlarm(int position);

    SharedList<Setting> m_settingsList;
    QHash<QString, Setting *> m_rowsByKey;
    ObservableList<Alarm> m_alarms{this};
    std::function<bool(Setting &)> m_store;
};

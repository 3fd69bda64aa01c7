/*
 * Completes the stored rows with defaults and keeps the list of default reminders in step with
 * three of them. The rows own the values, and the key index only points to them. Construction must
 * index the rows, then ensure their kinds, then fill the list, and only then listen for
 * replacements.
 */
#include "domain/Settings.h"

namespace {

constexpr std::array ALARM_KEYS{Settings::ALARM_1, Settings::ALARM_2, Settings::ALARM_3};

std::shared_ptr<Alarm> defaultAlarm(int number, int days)
{
    const QDate anyDay(2000, 1, 1);
    return std::make_shared<Alarm>(number, days, Moment(anyDay, QTime(12, 0)), true);
}

} // namespace

Settings::Settings(SharedList<Setting> rows) : m_settingsList(std::move(rows))
{
    for (const auto &setting : m_settingsList)
        m_rowsByKey.insert(setting->key(), setting.get());

    ensure(ALARM_1, defaultAlarm(1, 14));
    ensure(ALARM_2, defaultAlarm(2, 7));
    ensure(ALARM_3, defaultAlarm(3, 1));
    ensure(DB_SCHEMA_VERSION, -1.0);
    ensure(APP_VERSION, -1.0);
    ensure(APP_INITIALIZED, false);

    // std::get would throw on another kind of value; the ensure calls above rule that out.
    for (const char *key : ALARM_KEYS)
        m_alarms.append(std::get<std::shared_ptr<Alarm>>(row(key).value()));

    connect(&m_alarms, &ObjectList::dataChanged, this,
            [this](const QModelIndex &replaced) { takeOverAlarm(replaced.row()); });
}

void Settings::takeOverAlarm(int position)
{
    Setting &setting = row(ALARM_KEYS.at(position));
    const auto before = std::get<std::shared_ptr<Alarm>>(setting.value());
    if (m_alarms.at(position) == before.get())
        return;

    setting.setValue(share(m_alarms.at(position)));
    if (m_store && !m_store(setting)) {
        // The row goes back first, so that if replacing the list item calls this method again, it
        // finds both equal and stops.
        setting.setValue(before);
        m_alarms.replace(position, before);
    }
}

void Settings::ensure(const QString &key, const Setting::Value &defaultValue)
{
    if (!m_rowsByKey.contains(key))
        m_rowsByKey.insert(key, m_settingsList.emplace_back(std::make_shared<Setting>(key)).get());

    Setting &setting = row(key);
    // Only the kind is compared, so a stored 3.0 stays while a flag in its place becomes -1.0. A
    // newly added row holds no value and therefore takes the default.
    if (setting.value().index() != defaultValue.index())
        setting.setValue(defaultValue);
    // Connected last, so filling in a default does not emit changed().
    connect(&setting, &Setting::valueChanged, this, &Settings::changed);
}

/*
 * Pairs a key with a value of one of several kinds and signals when either changes.
 */
#pragma once

#include "domain/Alarm.h"

#include <variant>

/// One stored key and its value.
class Setting : public Record
{
    Q_OBJECT

public:
    /// None, a number, a flag or a reminder.
    using Value = std::variant<std::monostate, double, bool, std::shared_ptr<Alarm>>;

    explicit Setting(QString key = {}, Value value = {}) : m_key(std::move(key)), m_value(std::move(value)) {}

    QString key() const { return m_key; }
    void setKey(const QString &key) { change(m_key, key, &Setting::keyChanged); }

    // The returned variant shares its reminder with the setting, so changing that reminder in
    // place emits no valueChanged here.
    Value value() const { return m_value; }
    void setValue(const Value &value) { change(m_value, value, &Setting::valueChanged); }

signals:
    void keyChanged();
    void valueChanged();

private:
    void copyWith(Copier &copier) const override;

    QString m_key;
    Value m_value;
};

/*
 * Copies a setting; a reminder gets a copy of its own, other values are copied as they are.
 */
#include "domain/Setting.h"

void Setting::copyWith(Copier &copier) const
{
    const auto copy = copier.startCopyOf(this);
    const auto *alarm = std::get_if<std::shared_ptr<Alarm>>(&m_value);
    copy->m_key = m_key;
    copy->m_value = alarm ? Value(copier.copyOf(alarm->get())) : m_value;
}

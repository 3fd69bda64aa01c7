/*
 * Keeps alerts in order of arrival; the first is on show until dismiss() uncovers the next.
 */
#include "platform/controls/AlertQueue.h"

void AlertQueue::show(const QString &title, const QString &message)
{
    if (m_alerts.contains(std::pair(title, message)))
        return;
    m_alerts.append({title, message});
    emit changed();
}

void AlertQueue::dismiss()
{
    if (!isShowing())
        return;
    m_alerts.removeFirst();
    emit changed();
}

/*
 * Edits the selected opening time in place, so the model can store or undo the change. Any
 * selected key other than fromTime makes the spinner work on the end.
 */
#include "views/veterinary/times/TimesEditPresenter.h"

namespace {
constexpr auto DAY_OF_WEEK = "dayOfWeek";
constexpr auto FROM_TIME = "fromTime";
} // namespace

void TimesEditPresenter::initData()
{
    // Shared so that the time outlives a change of the model's selection.
    if (VeterinaryTime *time = m_model->selectedVeterinaryTime())
        m_time = share(time);
    m_selectedKey = FROM_TIME;
    emit changed();
}

void TimesEditPresenter::tapRow(const QString &key, const QString &viewClass)
{
    if (key == DAY_OF_WEEK)
        navigator().push(viewClass);
    else
        change(m_selectedKey, key, &TimesEditPresenter::changed);
}

Moment TimesEditPresenter::spinnerValue() const
{
    return m_selectedKey == FROM_TIME ? m_time->timeFrom() : m_time->timeTo();
}

void TimesEditPresenter::setSpinnerValue(const Moment &moment)
{
    if (m_selectedKey == FROM_TIME)
        m_time->setTimeFrom(moment);
    else
        m_time->setTimeTo(moment);
    emit changed();
}

/*
 * Removes an opening time from the shown list only after the model has deleted it.
 */
#include "views/veterinary/times/TimesPresenter.h"

void TimesPresenter::initData()
{
    m_veterinary = share(m_model->selectedVeterinary());
}

void TimesPresenter::remove(VeterinaryTime *time)
{
    if (m_model->deleteVeterinaryTime(*time))
        m_veterinary->times().remove(time);
}

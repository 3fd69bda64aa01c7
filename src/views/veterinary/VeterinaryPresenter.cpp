/*
 * Takes the model's selected veterinarian when the screen opens and serves its summaries, calls
 * and messages from that one object. Coming from a pet's profile, it first has the model reread
 * the record.
 */
#include "views/veterinary/VeterinaryPresenter.h"

#include "platform/device/Device.h"

void VeterinaryPresenter::initData()
{
    // The data is as old as the push, and holds cancelled edits; only its key still counts.
    if (isFromPetProfile())
        m_model->selectAsStored(destination().data.value<std::shared_ptr<Veterinary>>().get());
    m_veterinary = share(m_model->selectedVeterinary());
}

QString VeterinaryPresenter::summary(QString (VeterinaryPM::*text)(const Veterinary &) const) const
{
    return m_veterinary ? (m_model->*text)(*m_veterinary) : QString();
}

void VeterinaryPresenter::handOver(const QString &scheme, QString (Veterinary::*field)() const) const
{
    if (m_veterinary)
        Device::of(*this).opener()->open(scheme + std::invoke(field, m_veterinary));
}

void VeterinaryPresenter::deleteVeterinary()
{
    m_model->deleteSelectedVeterinary();
    navigator().pop();
}

void VeterinaryPresenter::goBackToList()
{
    m_goBackToList = true;
    navigator().pop();
}

void VeterinaryPresenter::leave()
{
    // The flag is set by goBackToList() alone, so leaving in another way keeps the model's
    // selection.
    if (m_goBackToList)
        m_model->reset();
}

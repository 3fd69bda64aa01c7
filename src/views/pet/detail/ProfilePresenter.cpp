/*
 * Gathers the selected pet and its veterinarian when the screen is initialised, and answers the
 * profile's rows from these two.
 */
#include "views/pet/detail/ProfilePresenter.h"

#include "utils/ListUtil.h"
#include "views/pet/detail/interventions/presentation/InterventionContext.h"

void ProfilePresenter::initData()
{
    m_model->loadVeterinary();
    m_pet = share(m_model->selectedZorvel());
    // The veterinarian shown is the entry of the model's list with the same identifier, not the
    // pet's own object.
    if (m_pet && m_pet->veterinary())
        m_veterinary = share(ListUtil::searchById(m_pet->veterinary()->id(), *m_model->veterinariesList()));
}

QString ProfilePresenter::veterinaryName() const
{
    return m_veterinary ? m_modelVet->msgGeneral(*m_veterinary) : QString();
}

QString ProfilePresenter::veterinaryContacts() const
{
    return m_veterinary ? m_modelVet->msgContacts(*m_veterinary) : QString();
}

QVariant ProfilePresenter::interventionContext(const QString &key) const
{
    return QVariant::fromValue(InterventionContext::create(key));
}

void ProfilePresenter::deletePet()
{
    m_model->deleteSelected();
    // This only asks for the move: the profile stays visible during the slide and still reads
    // m_pet.
    navigator().pop();
}

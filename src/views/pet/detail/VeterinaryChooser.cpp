/*
 * Reloads the directory, preselects the row whose id matches the pet's veterinarian, and on saving
 * assigns the chosen row and asks the model to store.
 */
#include "views/pet/detail/VeterinaryChooser.h"

#include "utils/ListUtil.h"

void VeterinaryChooser::initView()
{
    m_model->loadVeterinary();
    if (const Zorvel *pet = m_model->selectedZorvel(); pet && pet->veterinary())
        setSelectedIndex(items()->indexOf(ListUtil::searchById(pet->veterinary()->id(), *items())));
}

void VeterinaryChooser::save()
{
    if (Zorvel *pet = m_model->selectedZorvel()) {
        pet->setVeterinary(items()->at(selectedIndex()));
        m_model->saveSelectedZorvel();
    }
    navigator().pop();
}

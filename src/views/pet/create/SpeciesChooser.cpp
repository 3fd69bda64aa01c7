/*
 * Keeps the check mark and the selected pet's species in step.
 */
#include "views/pet/create/SpeciesChooser.h"

void SpeciesChooser::initData()
{
    // Without a selected pet the check mark stays as it is.
    if (const Zorvel *pet = m_model->selectedZorvel())
        setSelectedIndex(items()->indexOf(m_model->searchPetTypeByKey(pet->petType())));
}

void SpeciesChooser::choose(int index)
{
    if (Zorvel *pet = m_model->selectedZorvel()) {
        // The pet is changed along with the mark; with no pet selected a tap does neither.
        pet->setPetType(items()->at(index));
        setSelectedIndex(index);
    }
}

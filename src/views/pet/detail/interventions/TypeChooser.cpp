/*
 * Lists the types of the edited kind and, on saving, hands the chosen one to the intervention
 * through a callback that offer() prepared.
 */
#include "views/pet/detail/interventions/TypeChooser.h"

template <class T>
void TypeChooser::offer(T *intervention, const SharedList<typename T::Type> &types,
                        typename T::Type *(ZorvelPM::*search)(const BaseType *) const)
{
    if (!intervention)
        return;
    m_listItems.assign({types.begin(), types.end()});
    // The type is looked up by identifier, because the row index needs the catalogue's own entry.
    setSelectedIndex(m_listItems.indexOf((m_model->*search)(intervention->typeBase().get())));
    // The cast holds because the rows were filled from a list of T::Type. The captured share keeps
    // the intervention alive until the choice is saved.
    m_setType = [edited = share(intervention)](BaseType *type) {
        edited->setType(static_cast<typename T::Type *>(type));
    };
}

void TypeChooser::initData()
{
    switch (context().editedKind()) {
    case Vaccine::KIND:
        return offer(m_model->selectedVaccine(), m_model->vaccinationTypes(), &ZorvelPM::searchVaccineByKey);
    case Pesticide::KIND:
        return offer(m_model->selectedPesticide(), m_model->pesticideTypes(),
                     &ZorvelPM::searchPesticideByKey);
    case Treatment::KIND:
        return offer(m_model->selectedTreatment(), m_model->treatmentTypes(),
                     &ZorvelPM::searchTreatmentByKey);
    }
}

void TypeChooser::save()
{
    if (BaseType *type = m_listItems.at(selectedIndex()))
        m_setType(type);
    navigator().pop();
}

/*
 * Builds the agenda from the loaded pets: it maps each intervention to its pet, keeps those not
 * yet done, sorts them and hands them to the list.
 */
#include "views/healthcard/presentation/HealthCardPM.h"

InterventionList *HealthCardPM::allMedicalTreatment(bool force)
{
    if (!force && !m_list.isEmpty())
        return &m_list;

    const auto pets = m_dataContext->loadZorvels();
    // The rows name their pets, so the old ones stay until the list has moved on.
    const PetsByIntervention previous = std::exchange(m_petsRel, {});
    // With no pets loaded the map stays empty, so no row can be named from an earlier read.
    if (!pets) {
        m_list.assignLoaded(std::nullopt);
        return &m_list;
    }

    SharedList<BaseMedicalApplication> pending;
    for (const auto &pet : *pets) {
        for (auto &intervention : pet->interventions()) {
            // Mapped before the move below, which would leave the pointer null. Done interventions
            // are mapped too, though they are not listed.
            m_petsRel.insert(intervention.get(), pet);
            if (!intervention->isDone())
                pending.push_back(std::move(intervention));
        }
    }
    // Stable, so rows that compare equal keep the order of the pets and of their interventions.
    std::ranges::stable_sort(
        pending, BaseMedicalApplication::listedBefore,
        [](const auto &intervention) -> const auto & { return *intervention; });
    m_list.assign(std::move(pending));
    return &m_list;
}

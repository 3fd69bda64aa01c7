#pragma once

#include "persistence/DataContext.h"

/// The agenda: every intervention of every pet that is still to be done.
class HealthCardPM : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shared object.")
    Q_PROPERTY(DataContext *dataContext MEMBER m_dataContext)
    Q_PROPERTY(ObjectList *list READ list CONSTANT)

public:
    using PetsByIntervention = QHash<const BaseMedicalApplication *, std::shared_ptr<Zorvel>>;

    using QObject::QObject;

    /// Reads the file anew when forced or when the list is empty.
    InterventionList *allMedicalTreatment(bool force = false);

    /// Latest expected date first.
    InterventionList *list() { return &m_list; }
    /// The pet of each intervention of the last read; it is also what keeps those pets alive.
    const PetsByIntervention &petsRel() const { return m_petsRel; }

private:
    DataContext *m_dataContext = nullptr;
    PetsByIntervention m_petsRel;
    InterventionList m_list{this};
};

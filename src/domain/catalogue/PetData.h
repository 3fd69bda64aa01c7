#pragma once

#include "domain/catalogue/InterventionTypes.h"
#include "domain/catalogue/PetType.h"
#include "platform/ObservableList.h"

/// The catalogue of one species.
struct PetData
{
    std::shared_ptr<PetType> petType;
    /// Coat types; no species has any.
    SharedList<BaseType> mantles;
    SharedList<VaccineType> vaccineTypes;
    SharedList<PesticideType> pesticideTypes;
    SharedList<TreatmentType> treatmentTypes;

    /// Throws std::out_of_range outside the list.
    VaccineType *getVaccineTypeAt(int index) const { return vaccineTypes.at(index).get(); }
};

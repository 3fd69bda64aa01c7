/*
 * Supplies the Italian reference texts for dog, cat and rabbit, each call building a new value.
 * The ranges are finished display text with unit and decimal comma, not numbers to calculate with.
 */
#include "views/info/PhysiologicalDataPresenter.h"

#include "domain/catalogue/PetType.h"

PhysiologicalData PhysiologicalDataPresenter::dog()
{
    // The fields have to be named in the order in which PhysiologicalData declares them, or this
    // does not compile. One left out would be an empty text.
    return {.species = "Cane",
            .picture = PetType::DOG_ICON.toString(),
            .temperature = "37,5 – 39,2 °C",
            .heartRate = "70 – 120 battiti al minuto",
            .breathingRate = "18 – 34 atti al minuto",
            .gestation = "58 – 68 giorni",
            .lifeSpan = "10 – 15 anni"};
}

PhysiologicalData PhysiologicalDataPresenter::cat()
{
    return {.species = "Gatto",
            .picture = PetType::CAT_ICON.toString(),
            .temperature = "38,1 – 39,2 °C",
            .heartRate = "120 – 200 battiti al minuto",
            .breathingRate = "16 – 40 atti al minuto",
            .gestation = "63 – 67 giorni",
            .lifeSpan = "12 – 18 anni"};
}

PhysiologicalData PhysiologicalDataPresenter::rabbit()
{
    // The picture is the icon of the pet type, turned to text because the field is a string.
    return {.species = "Coniglio",
            .picture = PetType::BUNNY_ICON.toString(),
            .temperature = "38,5 – 40,0 °C",
            .heartRate = "180 – 300 battiti al minuto",
            .breathingRate = "30 – 60 atti al minuto",
            .gestation = "30 – 33 giorni",
            .lifeSpan = "8 – 12 anni"};
}

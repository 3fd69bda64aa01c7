/*
 * Defines the shared sex constants and looks them up by exact, case-sensitive identifier, so "m"
 * yields `unknown` and not `male`.
 */
#include "domain/catalogue/SexEnum.h"

const SexEnum SexEnum::unknown{"unknown", "N.D."};
const SexEnum SexEnum::male{"M", "Maschio"};
const SexEnum SexEnum::famle{"F", "Femmina"};
const std::array<const SexEnum *, 3> SexEnum::listEnum{&unknown, &male, &famle};

const SexEnum &SexEnum::getById(const QString &id)
{
    for (const SexEnum *sex : listEnum) {
        if (sex->id == id)
            return *sex;
    }
    return unknown;
}

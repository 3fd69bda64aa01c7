/*
 * Chooses a species' default picture by comparing its identifier with the known ones.
 */
#include "domain/catalogue/PetType.h"

QUrl PetType::defaultIcon() const
{
    if (id() == DOG_ID)
        return DOG_ICON;
    if (id() == CAT_ID)
        return CAT_ICON;
    if (id() == BUNNY_ID)
        return BUNNY_ICON;
    return {};
}

/*
 * Names a treatment by its notes, not its stored entry, with N.D. when they are empty.
 */
#include "domain/Interventions.h"

#include "domain/Texts.h"

std::shared_ptr<BaseType> Treatment::typeBase() const
{
    return std::make_shared<BaseType>("", Texts::orNotAvailable(notes()), "");
}

#pragma once

#include "support/Core.h"

/// Fills the file with a small family, dated around the clock's day: the dog Fido with five
/// interventions, one of them overdue, and with his veterinarian Anna Neri; the cat Micia with one
/// vaccination; the rabbit Nuvola with none; and a second veterinarian, Marco Galli, with only a name.
void addHousehold(const Core &core);

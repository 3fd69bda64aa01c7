#pragma once

#include "support/Core.h"

/// Pets named "Pet 1", "Pet 2" and so on, each with as many interventions, of all kinds and half of
/// them done, and with one of three veterinarians.
struct Population
{
    int pets;
    int interventionsEach;
    bool photos;

    int interventions() const { return pets * interventionsEach; }
    void settleOn(Phone &phone) const;
};

constexpr Population HOUSEHOLD{5, 40, true};
constexpr Population SHELTER{100, 100, false};
constexpr Population TENTH_OF_A_SHELTER{10, 100, false};

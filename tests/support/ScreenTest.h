#pragma once

#include "support/App.h"
#include "support/Household.h"

/// The household's phone with the app running on it.
struct HouseholdApp : Phone, App
{
    explicit HouseholdApp(QSize size = {390, 844}) : App(furnished(*this), size) {}

private:
    static Phone &furnished(Phone &phone)
    {
        addHousehold(Core(phone));
        return phone;
    }
};

inline const QString NOT_SAVED = QStringLiteral("Modifica non salvata");

/*
 * Adds the veterinarians, pets and interventions in an order that rests on the current selection.
 * Each intervention goes to the pet added last, and Anna must still be selected when Fido gets his
 * veterinarian, so Marco may only follow after that.
 */
#include "support/Household.h"

void addHousehold(const Core &core)
{
    // With the clock at 2026-03-10, in(-3) is 2026-03-07 10:30.
    const auto in = [](int days) { return Moment(Clock::now().date().addDays(days), QTime(10, 30)); };

    core.addVeterinary("Anna", "Neri");
    Veterinary &anna = *core.vets().selectedVeterinary();
    anna.setTel("051 000 0000");
    anna.setEmail("anna@ambulatorio.example");
    anna.setAddress("Via dei Tigli 12");
    anna.setCity("Bologna");
    anna.setCap("40100");
    // addVeterinary() saved only the names, so the contact details need a save of their own.
    core.vets().saveVeterinary();
    core.addOpeningTime(0, "09:00", "19:00");
    core.addOpeningTime(6, "09:00", "12:30");

    core.addPet("Fido");
    Zorvel &fido = *core.pets().selectedZorvel();
    fido.setBirthDate(at("2021-05-31 08:00"));
    fido.setSex(SexEnum::male);
    fido.setChipNumber("380260000000001");
    // Its save also stores the birth date, sex and chip number set just before.
    core.assignVeterinary();
    core.addIntervention(Kind::Vaccine, "CEP", in(-300), in(-300));
    core.addIntervention(Kind::Vaccine, "Rabbia", in(40));
    core.addIntervention(Kind::Pesticide, "Pulci", in(-3));
    core.addIntervention(Kind::Pesticide, "Zecche", in(-60), in(-58));
    core.addIntervention(Kind::Treatment, "Collirio", in(5));

    core.addPet("Micia", "gatto");
    core.addIntervention(Kind::Vaccine, "CHP", in(20));
    core.addPet("Nuvola", "coniglio");
    core.addVeterinary("Marco", "Galli");
}

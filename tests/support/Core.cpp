/*
 * Builds the app's shared objects and fills the file through its presentation models. The methods
 * that add something create an object, set its fields through the current selection and save. That
 * selection carries over between calls: a pet has to be selected before addIntervention(), a
 * veterinarian before addOpeningTime(), and both before assignVeterinary().
 */
#include "support/Core.h"

#include "Config.h"
#include "utils/ListUtil.h"

Core::Core(const QString &storage, NotificationService *notifications, const SystemFacts &system)
{
    Config{storage, notifications, system}.declareIn(m_context);
    // The result is only kept, so a test can also look at a start that fails.
    m_started = m_context.build();
}

void Core::addPet(const QString &name, const QString &species) const
{
    pets().createNewZorvel();
    pets().selectedZorvel()->setName(name);
    pets().selectedZorvel()->setPetType(ListUtil::searchById(species, *pets().petTypeList()));
    pets().saveSelectedZorvel();
}

std::shared_ptr<BaseMedicalApplication>
Core::addIntervention(Kind kind, const QString &name, const Moment &expected, const Moment &executed) const
{
    pets().createNewIntervention(kind);
    const auto intervention = share(pets().selectedIntervention(kind));
    // The selection tells which kind was made; when it is neither a vaccine nor a pesticide, the
    // name goes into the notes.
    if (Vaccine *vaccine = pets().selectedVaccine())
        vaccine->setType(ListUtil::searchById(name, pets().vaccinationTypes()));
    else if (Pesticide *pesticide = pets().selectedPesticide())
        pesticide->setType(ListUtil::searchById(name, pets().pesticideTypes()));
    else
        intervention->setNotes(name);
    intervention->setDateExpected(expected);
    intervention->setDateExecuted(executed);
    pets().saveSelectedZorvel();
    return intervention;
}

void Core::addVeterinary(const QString &name, const QString &surname) const
{
    vets().createNewVeterinary();
    vets().selectedVeterinary()->setName(name);
    vets().selectedVeterinary()->setSurname(surname);
    vets().saveVeterinary();
}

void Core::addOpeningTime(int weekDay, const QString &from, const QString &to) const
{
    vets().createNewVeterinaryTime();
    vets().selectedVeterinaryTime()->setWeekDay(weekDay);
    // at() reads a whole moment, so a fixed day is put in front: "09:00" becomes "2026-01-01
    // 09:00".
    vets().selectedVeterinaryTime()->setTimeFrom(at("2026-01-01 " + from));
    vets().selectedVeterinaryTime()->setTimeTo(at("2026-01-01 " + to));
    vets().saveVeterinaryTime();
}

void Core::assignVeterinary() const
{
    pets().selectedZorvel()->setVeterinary(vets().selectedVeterinary());
    pets().saveSelectedZorvel();
}

std::shared_ptr<Zorvel> Core::storedPet(const QString &name) const
{
    const SharedList<Zorvel> all = data().loadZorvels().value();
    const auto found = std::ranges::find(all, name, &Zorvel::name);
    return found == all.end() ? nullptr : *found;
}

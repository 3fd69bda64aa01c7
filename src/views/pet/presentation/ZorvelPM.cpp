/*
 * Holds the selected pet and one selected intervention per kind, and moves them to and from the
 * data context. A screen selects or creates a record, edits it in place, and then calls
 * saveSelectedZorvel() or cancel(), both of which clear the intervention selections. Since edits
 * land in the live objects, unwanted ones are undone by reading the pet again, which replaces the
 * selected object.
 */
#include "views/pet/presentation/ZorvelPM.h"

#include "platform/device/Clock.h"
#include "utils/ListUtil.h"

namespace {

template <class List>
auto *searchByKey(const BaseType *type, const List &list)
{
    return type ? ListUtil::searchById(type->id(), list) : nullptr;
}

} // namespace

void ZorvelPM::load()
{
    m_zorvelsList.assignLoaded(m_dataContext->loadZorvels());
}

void ZorvelPM::loadVeterinary()
{
    m_veterinariesList.assignLoaded(m_dataContext->loadVeterinaries());
}

BaseMedicalApplication *ZorvelPM::selectedIntervention(Kind kind) const
{
    // The kind's numeric value is its slot in the array.
    return m_selections[qToUnderlying(kind)].intervention.get();
}

void ZorvelPM::editZorvel(Zorvel *zorvel)
{
    change(m_selectedZorvel, share(zorvel), &ZorvelPM::selectedZorvelChanged);
}

void ZorvelPM::select(Kind kind, BaseMedicalApplication *intervention)
{
    change(m_selections[qToUnderlying(kind)],
           {share(intervention), share(intervention ? intervention->zorvel() : nullptr)},
           &ZorvelPM::selectedInterventionChanged);
}

void ZorvelPM::clearInterventions()
{
    for (const Kind kind : BaseMedicalApplication::KINDS)
        select(kind, nullptr);
}

void ZorvelPM::createNewZorvel()
{
    const auto pet = std::make_shared<Zorvel>();
    pet->setBirthDate(Clock::now());
    pet->setPetType(m_appData->defaultPet().petType.get());
    // From here on the selection keeps the new pet alive, as no list holds it yet.
    editZorvel(pet.get());
}

template <class T>
void ZorvelPM::createNew(const SharedList<typename T::Type> &types)
{
    if (!m_selectedZorvel)
        return;

    // The default reminders are copied one by one, so that editing the intervention's own leaves
    // the settings unchanged.
    SharedList<Alarm> reminders;
    for (const auto &alarm : *m_dataContext->settings()->alarms())
        reminders.push_back(
            std::make_shared<Alarm>(alarm->numberReminder(), alarm->days(), alarm->time(), alarm->enabled()));

    // The species' first type is preset, or none when its list is empty.
    const auto intervention = std::make_shared<T>(types.empty() ? nullptr : types.front().get(), Clock::now(),
                                                  Moment(), std::move(reminders));
    // The pet must be set before the selection is made, because select() reads it from the
    // intervention to hold it as owner.
    intervention->setZorvel(selectedZorvel());
    editIntervention(*intervention);
}

void ZorvelPM::createNewIntervention(Kind kind)
{
    switch (kind) {
    case Kind::Vaccine:
        return createNewVaccine();
    case Kind::Pesticide:
        return createNewPesticide();
    case Kind::Treatment:
        return createNewTreatment();
    }
}

void ZorvelPM::createNewVaccine()
{
    createNew<Vaccine>(vaccinationTypes());
}

void ZorvelPM::createNewPesticide()
{
    createNew<Pesticide>(pesticideTypes());
}

void ZorvelPM::createNewTreatment()
{
    createNew<Treatment>(treatmentTypes());
}

template <class T>
bool ZorvelPM::saveIntervention(T &intervention, ObservableList<T> &(Zorvel::*list)())
{
    // Asked before saving, since a new intervention can't be told from an old one once it is
    // stored.
    const bool isNew = !intervention.isStored();
    const bool stored = m_dataContext->saveIntervention(&intervention).has_value();
    m_dataContext->updateTreatmentsRef();

    // An intervention stored earlier is not appended, as that would list it twice; a refused new
    // one stays out of the list.
    if (Zorvel *pet = intervention.zorvel(); pet && isNew && stored)
        (pet->*list)().append(share(&intervention));
    // Left in the pet's list, the refused values would look saved and slip into the pet's next store.
    if (!isNew && !stored)
        reloadSelectedZorvel();
    return stored;
}

bool ZorvelPM::saveSelectedZorvel()
{
    bool stored = false;
    // Only the first match is stored. With a vaccine and a treatment both selected, the vaccine is
    // saved and the treatment is merely deselected.
    if (Vaccine *vaccine = selectedVaccine())
        stored = saveIntervention(*vaccine, &Zorvel::vaccinations);
    else if (Pesticide *pesticide = selectedPesticide())
        stored = saveIntervention(*pesticide, &Zorvel::pesticides);
    else if (Treatment *treatment = selectedTreatment())
        stored = saveIntervention(*treatment, &Zorvel::treatments);
    else if (m_selectedZorvel)
        stored = savePet();
    // A selection left behind would be picked up by the next call, which would then store it
    // instead of the pet.
    clearInterventions();
    return stored;
}

bool ZorvelPM::savePet()
{
    // The veterinarian is stored along with the pet, whose copy may be older than the file's.
    bool upToDate = true;
    if (const Veterinary *veterinary = m_selectedZorvel->veterinary(); veterinary && veterinary->isStored()) {
        const auto current = m_dataContext->reloadVeterinary(*veterinary);
        upToDate = current.has_value();
        if (upToDate)
            m_selectedZorvel->setVeterinary(current->get());
    }

    // A veterinarian that can't be read again blocks the save. The refusal is raised here because
    // the condition below then skips saveZorvel().
    if (!upToDate)
        m_dataContext->refuseWrite();
    const bool stored = upToDate && m_dataContext->saveZorvel(*m_selectedZorvel);
    // Needed after a refusal too, to drop the edits made in the live pet.
    reloadSelectedZorvel();
    return stored;
}

void ZorvelPM::cancel()
{
    clearInterventions();
    reloadSelectedZorvel();
}

void ZorvelPM::reloadSelectedZorvel()
{
    // If the pet can't be read again, no pet stays selected.
    if (m_selectedZorvel)
        editZorvel(m_dataContext->reloadZorvel(*m_selectedZorvel).value_or(nullptr).get());
}

void ZorvelPM::deleteSelected()
{
    if (m_selectedZorvel)
        m_dataContext->deleteZorvel(*m_selectedZorvel);
    // Loading the list anew shows what is really stored, whether or not the deletion went through.
    reloadZorvelsList();
    m_dataContext->updateTreatmentsRef();
    editZorvel(nullptr);
    clearInterventions();
}

bool ZorvelPM::deleteIntervention(const BaseMedicalApplication &intervention)
{
    const bool removed = m_dataContext->deleteIntervention(intervention);
    m_dataContext->updateTreatmentsRef();
    return removed;
}

const PetData &ZorvelPM::species() const
{
    // Lives as long as the program, so the type lists can be returned by reference even without a
    // known species.
    static const PetData unknown;
    const PetType *type = m_selectedZorvel ? m_selectedZorvel->petType() : nullptr;
    const PetData *data = type ? m_appData->getPetData(type->id()) : nullptr;
    return data ? *data : unknown;
}

VaccineType *ZorvelPM::searchVaccineByKey(const BaseType *type) const
{
    return searchByKey(type, vaccinationTypes());
}

PesticideType *ZorvelPM::searchPesticideByKey(const BaseType *type) const
{
    return searchByKey(type, pesticideTypes());
}

TreatmentType *ZorvelPM::searchTreatmentByKey(const BaseType *type) const
{
    return searchByKey(type, treatmentTypes());
}

PetType *ZorvelPM::searchPetTypeByKey(const BaseType *type) const
{
    return searchByKey(type, *petTypeList());
}

/*
 * Fills a phone's storage through the app's own core, so that the benchmarks work on data the app
 * itself has written. Veterinarians are stored and loaded first, because the pets pick theirs from
 * that list. Each pet is then completed in memory, interventions included, and saved once.
 */
#include "Fixtures.h"

#include <QRandomGenerator>

namespace {

/// Grainy, so that it compresses no better than a real one.
QImage photo(int seed)
{
    // The seed is the pet's number, so each run draws the same pictures.
    QRandomGenerator random(seed);
    QImage image(800, 600, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x / 4 + random.bounded(8), y / 3 + random.bounded(8), 40 * seed));
    }
    return image;
}

template <class T>
void add(const Core &core, ObservableList<T> &list, const SharedList<typename T::Type> &types, int number)
{
    core.pets().createNewIntervention(T::KIND);
    const auto intervention = share(static_cast<T *>(core.pets().selectedIntervention(T::KIND)));
    // Spreads the dates from 400 days ahead to 399 days ago. Number 10 gives 400 - 370, a day 30
    // days ahead; number 20 gives 400 - 740, which is 340 days ago.
    const Moment due(Clock::now().date().addDays(400 - number * 37 % 800), QTime(10, 30));
    intervention->setType(types[number % types.size()].get());
    intervention->setNotes("Controllo periodico");
    intervention->setDateExpected(due);
    intervention->setDateExecuted(number % 2 ? due : Moment());
    list.append(intervention);
}

} // namespace

void Population::settleOn(Phone &phone) const
{
    const Core core(phone);
    for (const char *surname : {"Neri", "Galli", "Orsi"}) {
        core.addVeterinary("Anna", surname);
        core.addOpeningTime(0, "09:00", "19:00");
    }
    core.vets().load();

    for (int number = 1; number <= pets; ++number) {
        core.pets().createNewZorvel();
        Zorvel &pet = *core.pets().selectedZorvel();
        pet.setName(QString("Pet %1").arg(number));
        pet.setVeterinary(core.vets().veterinariesList()->at(number % 3));
        if (photos)
            pet.setPhoto(photo(number));
        // The kinds take turns, so 40 interventions become 14 vaccinations, 13 pesticides and 13
        // treatments.
        for (int i = 0; i < interventionsEach; ++i) {
            if (i % 3 == 0)
                add(core, pet.vaccinations(), core.pets().vaccinationTypes(), number + i);
            else if (i % 3 == 1)
                add(core, pet.pesticides(), core.pets().pesticideTypes(), number + i);
            else
                add(core, pet.treatments(), core.pets().treatmentTypes(), number + i);
        }
        core.data().saveZorvel(pet);
    }
}

#pragma once

#include "platform/ObjectContext.h"
#include "support/FakeDevice.h"
#include "support/RawFile.h"
#include "views/healthcard/presentation/HealthCardPM.h"
#include "views/pet/presentation/ZorvelPM.h"
#include "views/settings/presentation/SettingsPM.h"
#include "views/veterinary/presentation/VeterinaryPM.h"

#include <QTemporaryDir>

using Kind = BaseMedicalApplication::Kind;

/// A phone with nothing on it: a storage folder and the stand-ins for its services.
struct Phone
{
    QTemporaryDir storage;
    FakeClock clock;
    RecordingNotifications notifications;
    FakeSystem system;
    RecordingOpener opener;
    FakePictures pictures;

    DeviceServices services() { return {system, opener, pictures, &notifications}; }
    QString filePath() const { return storage.filePath(DataContext::FILE_NAME); }
    RawFile file() const { return RawFile(filePath()); }
};

/// The app's shared objects without its screens, and short ways to fill the file through them.
class Core
{
public:
    explicit Core(Phone &phone) : Core(phone.storage.path(), &phone.notifications, phone.system) {}
    Core(const QString &storage, NotificationService *notifications, const SystemFacts &system);

    bool started() const { return m_started; }
    template <class T>
    T &get() const
    {
        return *m_context.find<T>();
    }
    DataContext &data() const { return get<DataContext>(); }
    ZorvelPM &pets() const { return get<ZorvelPM>(); }
    VeterinaryPM &vets() const { return get<VeterinaryPM>(); }

    /// Leaves the pet selected.
    void addPet(const QString &name, const QString &species = "cane") const;
    /// To the selected pet. The name is the identifier of its type, or a treatment's notes.
    std::shared_ptr<BaseMedicalApplication> addIntervention(Kind kind, const QString &name,
                                                            const Moment &expected,
                                                            const Moment &executed = {}) const;
    /// Leaves the veterinarian selected.
    void addVeterinary(const QString &name, const QString &surname) const;
    /// To the selected veterinarian, with times written as "09:00".
    void addOpeningTime(int weekDay, const QString &from, const QString &to) const;
    /// The selected veterinarian to the selected pet.
    void assignVeterinary() const;

    std::shared_ptr<Zorvel> storedPet(const QString &name) const;

private:
    ObjectContext m_context;
    bool m_started;
};

/// What the projection gives for each item of a list.
template <class List, class Projection>
QStringList textsOf(const List &list, Projection projection)
{
    QStringList texts;
    for (const auto &item : list)
        texts.append(std::invoke(projection, *item));
    return texts;
}

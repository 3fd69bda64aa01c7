#pragma once

#include "domain/Settings.h"
#include "domain/Zorvel.h"
#include "domain/catalogue/AppData.h"
#include "utils/notification/LocalNotification.h"

class RecordStore;

/// The one entry to the database file and to the scheduling of reminders. It caches nothing: every
/// load builds new records.
///
/// A failure is both announced, for the shell to tell the user, and given to the caller.
class DataContext : public Observable
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(AppData *appData MEMBER m_appData)
    Q_PROPERTY(LocalNotification *localNotification MEMBER m_localNotification)
    Q_PROPERTY(Settings *settings READ settings NOTIFY settingsChanged)
    Q_PROPERTY(int expiredTreatment READ expiredTreatment NOTIFY expiredTreatmentChanged)

public:
    /// The outcome of a read: nothing when the file could not be read.
    template <class T>
    using Read = std::optional<T>;
    /// The outcome of a store: the record's key, or nothing when it was refused.
    using Stored = std::optional<int>;

    static constexpr auto FILE_NAME = "petuserdata.db";

    explicit DataContext(QString storageDirectory);
    ~DataContext() override;

    /// Opens the file, loads the settings and stamps them. False when the file cannot be used.
    [[nodiscard]] bool init();
    void dispose() { tearDown(); }

    Settings *settings() const { return m_settings.get(); }
    /// Whether this is the first start after an install or an update.
    bool appLanchAndUpdateVersion() const { return m_appLanchAndUpdateVersion; }

    [[nodiscard]] Read<SharedList<Veterinary>> loadVeterinaries();
    /// The record read is none when the veterinarian is not in the file.
    [[nodiscard]] Read<std::shared_ptr<Veterinary>> reloadVeterinary(const Veterinary &veterinary);
    Stored saveVeterinary(Veterinary &veterinary);
    bool deleteVeterinary(const Veterinary &veterinary);
    Stored saveVeterinaryTime(VeterinaryTime &time);
    bool deleteVeterinaryTime(const VeterinaryTime &time);

    [[nodiscard]] Read<SharedList<Zorvel>> loadZorvels();
    /// The record read is none when the pet is not in the file.
    [[nodiscard]] Read<std::shared_ptr<Zorvel>> reloadZorvel(const Zorvel &zorvel);
    /// Stores the pet with its veterinarian and its interventions, and touches no notification.
    Stored saveZorvel(Zorvel &zorvel);
    /// Removes the pet and its interventions, all or nothing, and then their notifications.
    bool deleteZorvel(Zorvel &zorvel);

    /// Stores the intervention with its reminders and then renews their notifications.
    Stored saveIntervention(BaseMedicalApplication *intervention);
    bool deleteIntervention(const BaseMedicalApplication &intervention);

    /// For a caller that has to give up a user's store before it reaches the database.
    void refuseWrite() { emit writeRefused(); }

    /// Recounts the overdue interventions in the file. The counts stand still between two recounts.
    void updateTreatmentsRef();
    int expiredTreatment() const { return m_expiredTreatment; }
    int expiredTreatmentToNotify() const { return m_expiredTreatmentToNotify; }

signals:
    void settingsChanged();
    void expiredTreatmentChanged();
    void expiredTreatmentToNotifyChanged();
    /// A store or a removal that the user asked for did not happen; once for each operation.
    void writeRefused();
    void readFailed();

private:
    void setUp();
    void tearDown();
    std::shared_ptr<Settings> loadSettings();
    void saveSettings(const Settings &settings);
    Stored saveSetting(Setting &setting);

    template <class Operation>
    auto attemptRead(Operation operation) -> Read<decltype(operation())>;
    template <class Outcome>
    Outcome announced(Outcome outcome);

    void scheduleNotifications(const BaseMedicalApplication &intervention);
    void cancelNotifications(const BaseMedicalApplication &intervention);

    const QString m_storageDirectory;
    AppData *m_appData = nullptr;
    LocalNotification *m_localNotification = nullptr;
    std::unique_ptr<RecordStore> m_store;
    std::shared_ptr<Settings> m_settings;
    int m_expiredTreatment = 0;
    int m_expiredTreatmentToNotify = 0;
    bool m_appLanchAndUpdateVersion = false;
};

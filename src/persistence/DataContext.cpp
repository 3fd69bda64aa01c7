/*
 * Carries out loads, stores and removals through a RecordStore and keeps the device's
 * notifications in step with the interventions. Reads pass through attemptRead(), which turns a
 * StorageError into a signal and an empty result; writes that the user asked for pass through
 * announced(), which signals a refusal and returns the outcome unchanged. init() has to succeed
 * before anything else is called, since it opens the store that the other methods dereference.
 * Notifications are touched only after the database has accepted the change.
 */
#include "persistence/DataContext.h"

#include "domain/ReminderPlan.h"
#include "persistence/RecordStore.h"
#include "platform/device/Clock.h"

#include <QDebug>
#include <QDir>

DataContext::DataContext(QString storageDirectory) : m_storageDirectory(std::move(storageDirectory)) {}

// Defined here because the header only declares RecordStore, and unique_ptr needs the complete
// type to delete it.
DataContext::~DataContext() = default;

template <class Operation>
auto DataContext::attemptRead(Operation operation) -> Read<decltype(operation())>
{
    // Exceptions stop here: the callers run under the QML engine, which they must not cross.
    try {
        return operation();
    } catch (const StorageError &error) {
        qInfo() << "The database could not be read:" << error.what();
        emit readFailed();
        return std::nullopt;
    }
}

// Works for bool and for Stored alike. An optional is tested for having a value, so a key of 0
// would still count as success.
template <class Outcome>
Outcome DataContext::announced(Outcome outcome)
{
    if (!outcome)
        emit writeRefused();
    return outcome;
}

bool DataContext::init()
{
    const auto loaded = attemptRead([this] {
        setUp();
        return loadSettings();
    });
    // Leaving here means that no version is stamped, so a later successful start can still
    // recognise an update.
    if (!loaded)
        return false;
    change(m_settings, *loaded, &DataContext::settingsChanged);

    // Has to be read before the next line overwrites the stored version. With 0 in the file, 0 < 1
    // marks a first start; the stamp then saves 1, and the following start compares 1 < 1 and gets
    // false.
    m_appLanchAndUpdateVersion = m_settings->appVersion() < AppData::APP_VERSION;
    m_settings->setAppVersion(AppData::APP_VERSION);
    m_settings->setDbSchemaVersion(AppData::DB_SCHEMA_VERSIONE);
    m_settings->setInitialized(true);
    saveSettings(*m_settings);

    // Later alarm changes come back through this callback. Unlike the stamping above, they are the
    // user's own, so a refusal is announced.
    m_settings->storeAlarmsWith([this](Setting &row) { return announced(saveSetting(row)).has_value(); });
    return true;
}

void DataContext::setUp()
{
    const QDir directory(m_storageDirectory);
    directory.mkpath(".");
    m_store = std::make_unique<RecordStore>(directory.filePath(FILE_NAME));
}

// No load or store may follow, as they dereference m_store without a check.
void DataContext::tearDown()
{
    m_store.reset();
}

std::shared_ptr<Settings> DataContext::loadSettings()
{
    return std::make_shared<Settings>(m_store->findAll<Setting>());
}

void DataContext::saveSettings(const Settings &settings)
{
    // A refusal is not announced: the user changed nothing, and can still read on a full disk.
    for (const auto &setting : settings.settingsList())
        saveSetting(*setting);
}

DataContext::Stored DataContext::saveSetting(Setting &setting)
{
    return m_store->store(setting);
}

DataContext::Read<SharedList<Veterinary>> DataContext::loadVeterinaries()
{
    return attemptRead([this] { return m_store->findAll<Veterinary>(); });
}

DataContext::Read<std::shared_ptr<Veterinary>> DataContext::reloadVeterinary(const Veterinary &veterinary)
{
    return attemptRead([&] { return m_store->reload(veterinary); });
}

DataContext::Stored DataContext::saveVeterinary(Veterinary &veterinary)
{
    return announced(m_store->store(veterinary));
}

bool DataContext::deleteVeterinary(const Veterinary &veterinary)
{
    return announced(m_store->remove(veterinary));
}

DataContext::Stored DataContext::saveVeterinaryTime(VeterinaryTime &time)
{
    return announced(m_store->store(time));
}

bool DataContext::deleteVeterinaryTime(const VeterinaryTime &time)
{
    return announced(m_store->remove(time));
}

DataContext::Read<SharedList<Zorvel>> DataContext::loadZorvels()
{
    return attemptRead([this] { return m_store->findAll<Zorvel>(); });
}

DataContext::Read<std::shared_ptr<Zorvel>> DataContext::reloadZorvel(const Zorvel &zorvel)
{
    return attemptRead([&] { return m_store->reload(zorvel); });
}

DataContext::Stored DataContext::saveZorvel(Zorvel &zorvel)
{
    return announced(m_store->store(zorvel));
}

bool DataContext::deleteZorvel(Zorvel &zorvel)
{
    // all_of and the && chain stop at the first refusal, so commit() is not reached and the
    // transaction object is destroyed uncommitted.
    const auto removeAll = [this](const auto &list) {
        return std::ranges::all_of(list, [this](const auto &element) { return m_store->remove(*element); });
    };
    const auto removeWhole = [&] {
        RecordStore::Transaction transaction(*m_store);
        // Interventions go first: a trigger refuses to delete a pet that one still names.
        return removeAll(zorvel.vaccinations()) && removeAll(zorvel.treatments())
               && removeAll(zorvel.pesticides()) && m_store->remove(zorvel) && transaction.commit();
    };

    // One announced() around the whole removal gives a single writeRefused, however many rows were
    // involved.
    if (!announced(removeWhole()))
        return false;
    // Runs only after the commit, so a refused deletion leaves the reminders in place. The pet in
    // memory is still used here to find them.
    for (const auto &intervention : zorvel.interventions())
        cancelNotifications(*intervention);
    return true;
}

DataContext::Stored DataContext::saveIntervention(BaseMedicalApplication *intervention)
{
    // A null intervention returns nothing without emitting writeRefused.
    if (!intervention)
        return std::nullopt;
    const Stored key = announced(m_store->store(*intervention));
    if (key) {
        // Cancelling covers all of the intervention's reminders, scheduling only those that
        // planReminders() returns. In this order, a reminder that is no longer planned does not
        // keep its earlier notification.
        cancelNotifications(*intervention);
        scheduleNotifications(*intervention);
    }
    return key;
}

bool DataContext::deleteIntervention(const BaseMedicalApplication &intervention)
{
    const bool removed = announced(m_store->remove(intervention));
    if (removed)
        cancelNotifications(intervention);
    return removed;
}

void DataContext::updateTreatmentsRef()
{
    // When the read fails, both counts keep their previous values.
    const auto pets = loadZorvels();
    if (!pets)
        return;

    // Taken once, so that all interventions are judged against the same instant.
    const Moment now = Clock::now();
    // The second count is a subset of the first: three overdue interventions, one of them already
    // notified, give 3 and 2.
    int expired = 0;
    int toNotify = 0;
    for (const auto &pet : *pets) {
        for (const auto &intervention : pet->interventions()) {
            if (!intervention->isExpiredAt(now))
                continue;
            ++expired;
            if (!intervention->alreadyNotified())
                ++toNotify;
        }
    }
    change(m_expiredTreatment, expired, &DataContext::expiredTreatmentChanged);
    change(m_expiredTreatmentToNotify, toNotify, &DataContext::expiredTreatmentToNotifyChanged);
}

void DataContext::scheduleNotifications(const BaseMedicalApplication &intervention)
{
    const Zorvel *pet = intervention.zorvel();
    // The multi-argument arg() fills all places in one pass, so a pet name that contains "%2" is
    // not itself expanded. Without a pet the name is empty.
    const QString text =
        QString("%1 %2 da effettuare il %3")
            .arg(pet ? pet->name() : QString(), intervention.label(), intervention.shortDateExpected());
    // The alarm's uid is the key under which cancelNotifications() later finds the notification,
    // so both must use the same one.
    for (const auto &[alarm, fire] : planReminders(intervention, Clock::now()))
        m_localNotification->setReminderNotification(alarm->alarmUid(), fire, text, alarm->toJson());
}

void DataContext::cancelNotifications(const BaseMedicalApplication &intervention)
{
    for (const auto &alarm : intervention.reminders())
        m_localNotification->cancelNotification(alarm->alarmUid());
}

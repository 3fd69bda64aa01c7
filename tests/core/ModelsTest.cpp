/*
 * Runs the presentation models against a pretend phone with an SQLite file and a clock of its own.
 * init() gives every test a fresh phone and an app core built on it; restart() replaces the core
 * alone, so what a test then finds has come from the file. Tests act through the models, look at
 * the file with raw SQL, and make it refuse chosen statements to see that a failed write leaves
 * neither the file nor the selected objects changed.
 */
#include "support/Core.h"

#include <QSignalSpy>
#include <QTest>

class ModelsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstStartIsTheOneAfterAnInstallOrAnUpdate();
    void onlyASavedDefaultReminderIsCopiedAndKept();
    void newInterventionJoinsItsPetOnlyWhenSaved();
    void cancelDropsEveryUnsavedChange();
    void selectedInterventionOutlivesItsPetsSelection();
    void savingAPetKeepsItsVeterinaryAsItIsNow();
    void overdueCountsFollowStoresAndDeletions();
    void refusalIsAnnouncedOnceAndChangesNothing_data();
    void refusalIsAnnouncedOnceAndChangesNothing();
    void refusedInterventionDoesNotLookSaved();
    void agendaListsWhatIsPendingLatestFirst();
    void veterinarySummaries();
    void cancelledOpeningTimeIsUndone();
    void nothingSelectedMeansNothingDone();

private:
    // emplace() destroys the old core before it builds the new one, so two cores never share the
    // phone.
    void restart() { core.emplace(*phone); }
    ZorvelPM &pets() { return core->pets(); }
    VeterinaryPM &vets() { return core->vets(); }

    std::optional<Phone> phone;
    std::optional<Core> core;
};

void ModelsTest::init()
{
    phone.emplace();
    restart();
}

void ModelsTest::cleanup()
{
    // The core goes first, as it is built on the phone.
    core.reset();
    phone.reset();
}

void ModelsTest::firstStartIsTheOneAfterAnInstallOrAnUpdate()
{
    QVERIFY(core->data().appLanchAndUpdateVersion());
    // The app's version is 1. A stored 0.5 is older and counts as a first start, as does the
    // unreadable "?"; 1 and 2 do not.
    for (const auto &[stored, first] : {std::pair("1", false), {"0.5", true}, {"2", false}, {"?", true}}) {
        phone->file().run(
            QString("update table_settings set value = '%1' where key = 'app_version'").arg(stored));
        restart();
        QCOMPARE(core->data().appLanchAndUpdateVersion(), first);
        // Whatever was stored, the row is back at 1 afterwards, even from 2.
        QCOMPARE(phone->file().rows("select key, value from table_settings where id > 3"),
                 QStringList({"db_schema_version|1", "app_version|1", "app_initialized|true"}));
    }
}

void ModelsTest::onlyASavedDefaultReminderIsCopiedAndKept()
{
    SettingsPM &settings = core->get<SettingsPM>();
    settings.editAlarm(settings.settings()->alarms()->at(0));
    settings.tmpAlarm()->setDays(30);
    settings.cancelAlarm();
    // After a cancel nothing is selected, so this save must change nothing.
    settings.saveAlarm();
    settings.editAlarm(settings.settings()->alarms()->at(1));
    settings.tmpAlarm()->setDays(21);
    settings.saveAlarm();
    QVERIFY(!settings.tmpAlarm() && !settings.selectedAlarm());

    // A refused update must leave the reminder switched on in memory too, since the first run of
    // the loop below reads it without a restart.
    phone->file().refuse("update on table_settings");
    settings.editAlarm(settings.settings()->alarms()->at(0));
    settings.tmpAlarm()->setEnabled(false);
    settings.saveAlarm();
    phone->file().stopRefusing();

    const auto summary = [](const Alarm &alarm) {
        return QString("%1 %2 %3 %4")
            .arg(alarm.numberReminder())
            .arg(alarm.days())
            .arg(alarm.hourLabel())
            .arg(alarm.enabled());
    };
    // The first run sees the models as they are, the second what the file kept. Of the three
    // edits, the 21 days alone remain.
    for (int run = 0; run < 2; ++run, restart()) {
        core->addPet("Fido");
        pets().createNewPesticide();
        const auto &reminders = pets().selectedPesticide()->reminders();
        QCOMPARE(textsOf(reminders, summary), QStringList({"1 14 12:00 1", "2 21 12:00 1", "3 1 12:00 1"}));
        QVERIFY(reminders[0]->alarmUid() != core->data().settings()->alarms()->at(0)->alarmUid());
    }
}

void ModelsTest::newInterventionJoinsItsPetOnlyWhenSaved()
{
    core->addPet("Micia", "gatto");
    Zorvel *pet = pets().selectedZorvel();
    // Both saves below happen with a vaccine selected and store that alone: the pet must still be
    // found as Micia at the end.
    pet->setName("unsaved");
    pets().createNewVaccine();
    Vaccine *vaccine = pets().selectedVaccine();
    QCOMPARE(vaccine->label(), "Seleziona tipo");
    QCOMPARE(vaccine->dateExpected(), phone->clock.moment);
    QVERIFY(pet->vaccinations().isEmpty());

    pets().saveSelectedZorvel();
    // Selecting and saving the same vaccine again must update it, not add a second one.
    pets().editVaccine(vaccine);
    pets().saveSelectedZorvel();
    QVERIFY(!pets().selectedVaccine());
    QCOMPARE(pets().selectedZorvel(), pet);
    QCOMPARE(pet->vaccinations().count(), 1);

    const auto stored = core->storedPet("Micia");
    QCOMPARE(pets().searchVaccineByKey(stored->vaccinations().at(0)->type()), vaccine->type());
}

void ModelsTest::cancelDropsEveryUnsavedChange()
{
    core->addPet("Fido");
    core->addIntervention(Kind::Treatment, "Collirio", at("2026-05-01 10:00"));
    pets().editTreatment(pets().selectedZorvel()->treatments().at(0));
    pets().selectedTreatment()->setNotes("changed");
    pets().cancel();
    QVERIFY(!pets().selectedTreatment());
    QCOMPARE(pets().selectedZorvel()->treatments().at(0)->notes(), "Collirio");

    // A pet never stored has nothing to go back to, so cancelling leaves none selected.
    pets().createNewZorvel();
    pets().cancel();
    QVERIFY(!pets().selectedZorvel());
}

void ModelsTest::selectedInterventionOutlivesItsPetsSelection()
{
    core->addPet("Fido");
    pets().createNewVaccine();
    // The pet changes while the vaccine is still unsaved. The save must give the vaccine to Fido,
    // for whom it was made, not to the pet now selected.
    pets().createNewZorvel();
    pets().saveSelectedZorvel();
    QCOMPARE(core->storedPet("Fido")->vaccinations().count(), 1);
    QVERIFY(pets().selectedZorvel()->vaccinations().isEmpty());
}

void ModelsTest::savingAPetKeepsItsVeterinaryAsItIsNow()
{
    core->addPet("Fido");
    core->addVeterinary("Anna", "Neri");
    core->assignVeterinary();

    vets().selectedVeterinary()->setSurname("Bianchi");
    vets().saveVeterinary();
    // The pet was given the veterinarian under the old surname; saving the pet must not write that
    // name back.
    pets().saveSelectedZorvel();
    QCOMPARE(core->storedPet("Fido")->veterinary()->fullName(), "Anna Bianchi");

    // A veterinarian that cannot be read is not a deleted one.
    phone->file().run("alter table table_veterinary_times rename to away");
    // Holds the pet so that it can be selected again below, whatever the save in between does to
    // the selection.
    const auto fido = share(pets().selectedZorvel());
    pets().saveSelectedZorvel();
    QCOMPARE(phone->file().value("select veterinary_id from table_zorvels"), "1");
    phone->file().run("alter table away rename to table_veterinary_times");
    pets().editZorvel(fido.get());

    vets().deleteSelectedVeterinary();
    pets().saveSelectedZorvel();
    QCOMPARE(phone->file().value("select veterinary_id from table_zorvels"), "0");
}

void ModelsTest::overdueCountsFollowStoresAndDeletions()
{
    const auto counts = [this] {
        return QList{core->data().expiredTreatment(), core->data().expiredTreatmentToNotify()};
    };
    core->addPet("Fido");
    core->addIntervention(Kind::Pesticide, "Pulci", at("2026-02-01 10:00"), at("2026-02-01 10:00"));
    core->addIntervention(Kind::Treatment, "future", at("2026-04-01 10:00"));
    core->addIntervention(Kind::Treatment, "undated", {});
    // Marks what is stored so far as notified, so that the vaccine added next is the one left to
    // notify.
    phone->file().run("update table_base_medical_applications set already_notified = 1");
    const auto overdue = core->addIntervention(Kind::Vaccine, "P", at("2026-03-09 10:00"));
    core->data().updateTreatmentsRef();
    // Overdue are the undated treatment and the vaccine of 9 March; the pesticide is done and the
    // other treatment lies ahead.
    QCOMPARE(counts(), QList({2, 1}));

    QVERIFY(pets().deleteIntervention(*overdue));
    QCOMPARE(counts(), QList({1, 0}));
    pets().deleteSelected();
    QCOMPARE(counts(), QList({0, 0}));
}

using Action = std::function<void(const Core &)>;

void ModelsTest::refusalIsAnnouncedOnceAndChangesNothing_data()
{
    QTest::addColumn<QString>("refused");
    QTest::addColumn<Action>("action");

    const auto row = [](const char *refused, const Action &action) {
        QTest::newRow(refused) << refused << action;
    };
    row("insert on table_zorvels", [](const Core &app) { app.addPet("Rex"); });
    row("insert on table_treatments", [](const Core &app) { app.addIntervention(Kind::Treatment, "x", {}); });
    row("delete on table_zorvels", [](const Core &app) { app.pets().deleteSelected(); });
    // The pet's own row could go, but a refusal on its vaccines must stop the whole deletion.
    row("delete on table_vaccines", [](const Core &app) { app.pets().deleteSelected(); });
    row("delete on table_alarms", [](const Core &app) {
        QVERIFY(!app.pets().deleteIntervention(*app.pets().selectedZorvel()->vaccinations().at(0)));
    });
    row("insert on table_veterinaries", [](const Core &app) { app.addVeterinary("x", "y"); });
    row("delete on table_veterinaries", [](const Core &app) { app.vets().deleteSelectedVeterinary(); });
    row("insert on table_veterinary_times", [](const Core &app) { app.addOpeningTime(2, "10:00", "11:00"); });
    row("delete on table_veterinary_times", [](const Core &app) {
        QVERIFY(!app.vets().deleteVeterinaryTime(*app.vets().selectedVeterinary()->times().at(0)));
    });
    row("update on table_settings", [](const Core &app) {
        app.get<SettingsPM>().editAlarm(app.data().settings()->alarms()->at(0));
        app.get<SettingsPM>().saveAlarm();
    });
}

void ModelsTest::refusalIsAnnouncedOnceAndChangesNothing()
{
    QFETCH(QString, refused);
    QFETCH(Action, action);

    core->addVeterinary("Anna", "Neri");
    core->addOpeningTime(1, "09:00", "12:00");
    core->addPet("Fido");
    core->addIntervention(Kind::Vaccine, "P", at("2026-05-01 10:00"));
    core->addIntervention(Kind::Vaccine, "KC", at("2026-06-01 10:00"));
    const RawFile file = phone->file();
    file.refuse(refused);
    // SQLite changes this number when another connection commits, and it can be compared only
    // within one connection, so both reads go through `file`.
    const QString versionBefore = file.value("pragma data_version");

    const QSignalSpy refusals(&core->data(), &DataContext::writeRefused);
    action(*core);
    QCOMPARE(refusals.count(), 1);
    QCOMPARE(file.value("pragma data_version"), versionBefore);
    // Two vaccines with three reminders apiece make six, and the refused action must neither add
    // nor withdraw one.
    QCOMPARE(phone->notifications.pending.size(), 6);
}

void ModelsTest::refusedInterventionDoesNotLookSaved()
{
    core->addPet("Fido");
    const auto vaccine = core->addIntervention(Kind::Vaccine, "P", at("2026-05-01 10:00"));
    phone->file().refuse("update on table_vaccines");
    pets().editIntervention(*vaccine);
    vaccine->setDateExecuted(phone->clock.moment);
    pets().saveSelectedZorvel();
    // The list must hold the vaccine as stored, not the object whose date was just set.
    QVERIFY(!pets().selectedZorvel()->vaccinations().at(0)->isDone());

    phone->file().stopRefusing();
    phone->file().refuse("insert on table_vaccines");
    core->addIntervention(Kind::Vaccine, "KC", at("2026-05-01 10:00"));
    QCOMPARE(pets().selectedZorvel()->vaccinations().count(), 1);
    QVERIFY(!pets().selectedVaccine());
}

void ModelsTest::agendaListsWhatIsPendingLatestFirst()
{
    HealthCardPM &agenda = core->get<HealthCardPM>();
    const auto rows = [&](bool force) {
        return textsOf(*agenda.allMedicalTreatment(force), [&](const BaseMedicalApplication &item) {
            return agenda.petsRel().value(&item)->name() + u' ' + item.label();
        });
    };
    QCOMPARE(rows(false), QStringList());

    core->addPet("Fido");
    core->addIntervention(Kind::Vaccine, "P", at("2026-03-03 10:00"));
    core->addIntervention(Kind::Pesticide, "Pulci", at("2026-03-11 10:00"));
    // Done, so it must be missing from the agenda although its due date is ahead.
    core->addIntervention(Kind::Vaccine, "KC", at("2026-09-01 10:00"), at("2026-03-01 10:00"));
    core->addPet("Micia", "gatto");
    core->addIntervention(Kind::Vaccine, "CHP", at("2026-03-11 09:00"));
    const QStringList dated{"Fido Pulci", "Micia CHP", "Fido P"};
    QCOMPARE(rows(false), dated);

    core->addIntervention(Kind::Treatment, "Collirio", {});
    // The unforced call still gives the earlier rows; the forced one takes in the new treatment,
    // undated and so first.
    QCOMPARE(rows(false), dated);
    QCOMPARE(rows(true), QStringList("Micia Collirio") + dated);
}

void ModelsTest::veterinarySummaries()
{
    const Veterinary blank;
    QCOMPARE(vets().msgGeneral(blank), "Dr.  ");
    // Two line breaks come from the address and two from the contacts, while no opening times give
    // no text at all.
    QCOMPARE(vets().msgAddress(blank) + vets().msgContacts(blank) + vets().msgTimes(blank), "\n\n\n\n");

    core->addVeterinary("Anna", "Neri");
    core->addOpeningTime(0, "08:00", "19:00");
    core->addOpeningTime(1, "09:05", "12:30");
    core->addOpeningTime(9, "00:00", "00:00");
    const Veterinary &anna = *vets().selectedVeterinary();
    QCOMPARE(vets().msgTimes(anna),
             "Tutti i giorni feriali 08:00 - 19:00\nLunedì 09:05 - 12:30\nN.D. 00:00 - 00:00\n");
    QCOMPARE(vets().formatVeterinaryTime(*anna.times().at(1)), "Lunedì Dalle: 09:05 Alle: 12:30");
}

void ModelsTest::cancelledOpeningTimeIsUndone()
{
    core->addVeterinary("Anna", "Neri");
    core->addOpeningTime(1, "09:00", "12:00");

    VeterinaryTime *time = vets().selectedVeterinary()->times().at(0);
    vets().editVeterinaryTime(time);
    time->setWeekDay(7);
    time->setTimeFrom(at("2026-01-01 01:00"));
    time->setTimeTo(at("2026-01-01 02:00"));
    vets().cancelEditVeterinaryTime();
    // A new time dropped before saving must not be stored with the veterinarian either.
    vets().createNewVeterinaryTime();
    vets().cancelEditVeterinaryTime();
    // Stores the veterinarian with its times, so an edit not undone would turn up after the
    // restart.
    vets().saveVeterinary();

    restart();
    QCOMPARE(vets().msgTimes(*vets().veterinariesList()->at(0)), "Lunedì 09:00 - 12:00\n");
}

void ModelsTest::nothingSelectedMeansNothingDone()
{
    const QSignalSpy refusals(&core->data(), &DataContext::writeRefused);
    pets().createNewVaccine();
    pets().saveSelectedZorvel();
    pets().cancel();
    pets().deleteSelected();
    vets().createNewVeterinaryTime();
    vets().saveVeterinaryTime();
    vets().saveVeterinary();
    vets().cancelEditVeterinary();
    vets().deleteSelectedVeterinary();
    // SQLite adds a row here for an AUTOINCREMENT table at its first insert and keeps it after
    // deletions, so a count above one would show that something had been stored.
    QCOMPARE(phone->file().count("sqlite_sequence"), 1);
    QCOMPARE(refusals.count(), 0);
}

QTEST_GUILESS_MAIN(ModelsTest)
#include "ModelsTest.moc"

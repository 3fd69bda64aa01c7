/*
 * Drives RecordStore against a real SQLite file and checks the outcome from two sides: through
 * objects read back with findAll or reload, and through raw SQL on the same file. Each test
 * function gets its own Phone, store and RawFile from init, so record ids start again at 1. A
 * typical test builds a pet with its veterinarian and vaccination in memory, stores it, changes
 * the file or the objects, and compares. The store creates its tables on first use, so raw
 * statements on them need an earlier read or store, unless the test makes the table itself.
 */
#include "persistence/RecordStore.h"
#include "support/Core.h"

#include <QTest>

namespace {

// Leaves out SQLite's own objects, such as the sqlite_sequence table that autoincrement brings,
// and sorts the rest so that the result can be compared line by line.
constexpr auto LAYOUT = "select sql from sqlite_master where name not like 'sqlite%' order by type, name";

// Due on 1 April 2026 and not yet executed, as the empty Moment says. The alarms are numbered 1 to
// 3, and undecodableValuesHideNothingElse looks for the third by its number.
std::shared_ptr<Vaccine> newVaccine()
{
    return std::make_shared<Vaccine>(std::make_shared<VaccineType>("P", "P", "").get(),
                                     at("2026-04-01 10:00"), Moment(),
                                     SharedList<Alarm>{std::make_shared<Alarm>(1), std::make_shared<Alarm>(2),
                                                       std::make_shared<Alarm>(3)});
}

/// With a vaccination, and a veterinarian who has two opening times.
std::shared_ptr<Zorvel> newPet(const QString &name)
{
    const auto veterinary = std::make_shared<Veterinary>();
    veterinary->setTimes({std::make_shared<VeterinaryTime>(), std::make_shared<VeterinaryTime>()});
    auto pet = std::make_shared<Zorvel>(QImage(), name);
    // The local shared_ptr ends with this function while tests go on using pet->veterinary(), so
    // the helper relies on the pet keeping the object alive from a raw pointer.
    pet->setVeterinary(veterinary.get());
    pet->setVaccinations({newVaccine()});
    return pet;
}

} // namespace

class PersistenceTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newFileHasExactlyTheLayout();
    void olderFileIsExtendedAndLosesNothing();
    void tablesArePreparedWholeOrNotAtAll();
    void everyValueComesBackAsItWasStored();
    void storeTakesTheWholeGraphAndThenUpdatesIt();
    void oneReadSharesRecordsAndTwoReadsDoNot();
    void removalsTakeWhatTheRecordOwns();
    void refusedStoreLeavesNothingAndCanBeRetried();
    void nothingSurvivesARefusedTransaction();
    void markedRowsAreOnlyLeftOutOfFindAll();
    void undecodableValuesHideNothingElse();

private:
    // emplace destroys the old store before it builds the new one, so later reads have to come
    // from the file and not from anything the former store held.
    void reopen() { store.emplace(phone->filePath()); }

    std::optional<Phone> phone;
    std::optional<RecordStore> store;
    std::optional<RawFile> file;
};

void PersistenceTest::init()
{
    phone.emplace();
    reopen();
    file.emplace(phone->filePath());
}

// Reverses init: both users of the file go before the Phone that supplies its path.
void PersistenceTest::cleanup()
{
    file.reset();
    store.reset();
    phone.reset();
}

void PersistenceTest::newFileHasExactlyTheLayout()
{
    // Reading settings prepares just what settings need, two schema objects. The full layout is
    // there once pets have been read too, so the order of these reads matters.
    QVERIFY(store->findAll<Setting>().empty());
    QCOMPARE(file->rows(LAYOUT).size(), 2);
    QVERIFY(store->findAll<Zorvel>().empty());

    // The expected file holds one schema statement per line. trimmed() drops its closing newline,
    // which split would otherwise turn into an extra empty entry.
    QFile expected(QFINDTESTDATA("data/layout.sql"));
    QVERIFY(expected.open(QIODevice::ReadOnly));
    QCOMPARE(file->rows(LAYOUT), QString::fromUtf8(expected.readAll()).trimmed().split(u'\n'));
}

// The older table lacks columns, has them in another order and spells one in capitals, so columns
// have to be matched by name and regardless of case.
void PersistenceTest::olderFileIsExtendedAndLosesNothing()
{
    file->run("create table table_zorvels(id integer primary key autoincrement, marked_for_deletion boolean, "
              "mantle text, CHIP_NUMBER text, name text)");
    // With id 7 in the file, storing that same pet returns 7, which is an update, and
    // autoincrement gives the next pet 8.
    file->run("insert into table_zorvels values (7, 0, 'tigrato', '380', 'Micia')");

    const auto pet = store->findAll<Zorvel>().at(0);
    QCOMPARE(pet->name(), "Micia");
    // The older table has no notes column, so its row must read as null and not as empty text.
    QVERIFY(pet->notes().isNull());
    pet->setNotes("dorme");
    QCOMPARE(store->store(*pet), 7);
    QCOMPARE(store->store(*newPet("Fido")), 8);
    QCOMPARE(file->rows("select name, chip_number, mantle, notes from table_zorvels"),
             QStringList({"Micia|380|tigrato|dorme", "Fido|NULL|NULL|NULL"}));
}

void PersistenceTest::tablesArePreparedWholeOrNotAtAll()
{
    // The name of the last trigger is taken, so preparing breaks off after the base table is made.
    file->run("create table obstacle(x)");
    file->run("create trigger fkd_table_base_medical_applications_zorvel_id after insert on obstacle "
              "begin select 1; end");
    QVERIFY_THROWS_EXCEPTION(StorageError, std::ignore = store->findAll<Zorvel>());
    // SQLite drops a table's triggers along with it, so the empty layout checked next shows that
    // the base table had been rolled back as well.
    file->run("drop table obstacle");
    QCOMPARE(file->rows(LAYOUT), QStringList());
    // The obstacle is gone by now, but a store whose preparation failed keeps refusing. A newly
    // opened one prepares again and succeeds.
    QVERIFY(!store->store(*newPet("Fido")));

    reopen();
    QVERIFY(store->store(*newPet("Fido")));
    QCOMPARE(file->count("sqlite_master where type = 'trigger'"), 3);
}

void PersistenceTest::everyValueComesBackAsItWasStored()
{
    // The quotes, the comment mark and the placeholder characters would break or change any
    // statement that had this text pasted into it instead of bound.
    const QString awkward = "'); drop table table_zorvels; -- :name ? \"<b>\" 🐶\n";
    // The length is given because of the zero byte in the middle, where a plain C string would end
    // after four bytes.
    const QByteArray bytes("\x89PNG\0\xff\xfe", 7);
    // Rome's clocks jump from 02:00 to 03:00 that night, so this wall-clock time does not exist
    // there. It must come back unshifted although it is stored under Rome time and read under
    // Auckland time.
    const Moment skippedInRome = at("2026-03-29 02:30:15.250");
    const auto pet = std::make_shared<Zorvel>(
        QImage(), awkward, std::make_shared<PetType>("cane", "Cane").get(), skippedInRome, "007");
    pet->setPhotoByteArray(bytes);
    pet->setNotes("");
    pet->setSex(SexEnum::famle);
    const auto alarm = std::make_shared<Alarm>(2, 21, at("2000-01-01 07:45"), true);
    pet->setPesticides(
        {std::make_shared<Pesticide>(std::make_shared<PesticideType>("id", "Acari", "", "gruppo").get(),
                                     Moment(), skippedInRome, SharedList<Alarm>{alarm})});
    // The keys "id" above and "null" here could be taken for a JSON field name and a JSON null,
    // and must come back as ordinary text.
    pet->setTreatments(
        {std::make_shared<Treatment>(std::make_shared<TreatmentType>("null", "Altro", "").get())});
    pet->setVaccinations({newVaccine()});
    qputenv("TZ", "Europe/Rome");
    QVERIFY(store->store(*pet));

    qputenv("TZ", "Pacific/Auckland");
    reopen();
    const auto read = store->reload(*pet);
    QCOMPARE(read->name(), awkward);
    QCOMPARE(read->photoByteArray(), bytes);
    QCOMPARE(read->birthDate(), skippedInRome);
    QCOMPARE(read->chipNumber(), "007");
    QCOMPARE(read->sexTypeId(), "F");
    // Empty text and null stay distinct: notes was set to "", medicalRecord was not set at all.
    // The descriptions of the types follow the same rule.
    QVERIFY(!read->notes().isNull() && read->medicalRecord().isNull());
    QVERIFY(read->petType()->description().isNull());

    const Pesticide &pesticide = *read->pesticides().at(0);
    // An intervention read with its pet points back to that very object, not to a second copy of
    // it.
    QCOMPARE(pesticide.zorvel(), read.get());
    QCOMPARE(pesticide.dateExpected(), Moment());
    QCOMPARE(pesticide.dateExecuted(), skippedInRome);
    QCOMPARE(pesticide.pesticideTypeKey(), "id");
    QCOMPARE(pesticide.type()->groupPesticideType(), "gruppo");
    QVERIFY(!pesticide.type()->description().isNull());
    QCOMPARE(pesticide.reminders().at(0)->toJson(), alarm->toJson());

    const Treatment &treatment = *read->treatments().at(0);
    QCOMPARE(treatment.treatmentTypeKey(), "null");
    QVERIFY(treatment.type() && treatment.type()->label() == "Altro");
    QCOMPARE(file->rows("select entity_type from table_base_medical_applications order by 1"),
             QStringList({"it.velmora.tobrelle.domain::Pesticide", "it.velmora.tobrelle.domain::Treatment",
                          "it.velmora.tobrelle.domain::Vaccine"}));
}

void PersistenceTest::storeTakesTheWholeGraphAndThenUpdatesIt()
{
    const auto pet = newPet("Fido");
    QCOMPARE(store->store(*pet), 1);
    QCOMPARE(file->rows("select entity_type, zorvel_id from table_base_medical_applications"),
             {"it.velmora.tobrelle.domain::Vaccine|1"});

    // The clock moves between the two stores, so created_at must keep the first moment while
    // updated_at takes the second.
    phone->clock.moment = at("2026-05-05 18:00");
    pet->vaccinations().at(0)->setReminders({});
    QCOMPARE(store->store(*pet), 1);
    // distinct folds equal rows into one, so a single line shows that both rows of
    // veterinary_times carry the same moments.
    for (const QString table : {"zorvels", "veterinaries", "veterinary_times", "vaccines"}) {
        QCOMPARE(
            file->rows("select distinct created_at, updated_at, marked_for_deletion from table_" + table),
            {"2026-03-10 09:15:00.000|2026-05-05 18:00:00.000|0"});
    }
    // Storing with an emptied reminder list deletes no alarms, so the reloaded vaccination has its
    // three again.
    QCOMPARE(store->reload(*pet)->vaccinations().at(0)->reminders().size(), 3u);
    QCOMPARE(file->defects(), QStringList());
}

void PersistenceTest::oneReadSharesRecordsAndTwoReadsDoNot()
{
    const auto fido = newPet("Fido");
    const auto rex = newPet("Rex");
    rex->setVeterinary(fido->veterinary());
    QVERIFY(!store->reload(*fido));
    QVERIFY(store->store(*fido) && store->store(*rex));

    const auto pets = store->findAll<Zorvel>();
    QCOMPARE(textsOf(pets, &Zorvel::name), QStringList({"Fido", "Rex"}));
    // Compares pointers: within one findAll, both pets lead to the same Veterinary object, and its
    // times are read once, giving 2 and not 4. The separate reload below builds an object of its
    // own.
    QCOMPARE(pets[0]->veterinary(), pets[1]->veterinary());
    QCOMPARE(pets[0]->veterinary()->times().count(), 2);
    QVERIFY(store->reload(*fido)->veterinary() != pets[0]->veterinary());
}

void PersistenceTest::removalsTakeWhatTheRecordOwns()
{
    const auto pet = newPet("Fido");
    QVERIFY(store->store(*pet));

    // A pet that still has a vaccination cannot be removed, and the refusal leaves the vaccination
    // in place. The same call succeeds further down, after the vaccination is gone.
    QVERIFY(!store->remove(*pet));
    QCOMPARE(file->count("table_vaccines"), 1);

    QVERIFY(store->remove(*pet->veterinary()));
    QCOMPARE(file->count("table_veterinary_times"), 0);
    // Removing the veterinarian does not touch the pet's row. The id 1 stays there, and reading
    // treats the dangling reference as no veterinarian.
    QCOMPARE(file->value("select veterinary_id from table_zorvels"), "1");
    QVERIFY(!store->reload(*pet)->veterinary());

    QVERIFY(store->remove(*pet->vaccinations().at(0)));
    // Removing a record that is already gone counts as success.
    QVERIFY(store->remove(*pet->vaccinations().at(0)));
    QCOMPARE(file->count("table_alarms"), 0);
    QVERIFY(store->remove(*pet));

    const auto stray = newVaccine();
    // The pet was removed just above, so this vaccination refers to an owner without a row and
    // must be refused.
    stray->setZorvel(pet.get());
    QVERIFY(!store->store(*stray));
    QCOMPARE(file->defects(), QStringList());
}

void PersistenceTest::refusedStoreLeavesNothingAndCanBeRetried()
{
    // This read creates the tables, so that the refusal has a table_vaccines to act on and the
    // store fails at the vaccination, not earlier.
    QVERIFY(store->findAll<Zorvel>().empty());
    const auto pet = newPet("Fido");
    file->refuse("insert on table_vaccines");
    QVERIFY(!store->store(*pet));
    QCOMPARE(file->count("table_veterinaries"), 0);

    file->stopRefusing();
    // Retries with the same objects. Ids left over from the failed attempt would make them look
    // stored, though their rows were rolled back.
    QVERIFY(store->store(*pet));
    QCOMPARE(store->reload(*pet)->interventions().size(), 1u);
    QCOMPARE(file->count("table_veterinary_times"), 2);
    QCOMPARE(file->defects(), QStringList());
}

void PersistenceTest::nothingSurvivesARefusedTransaction()
{
    const auto before = newPet("before");
    {
        RecordStore::Transaction transaction(*store);
        QVERIFY(store->store(*before));
        QVERIFY(!store->remove(*before));
        // This pet could be stored on its own, but the refused removal before it has already
        // spoiled the transaction, so each later step fails too, the commit included.
        QVERIFY(!store->store(*newPet("after")));
        QVERIFY(!transaction.commit());
    }
    // The rollback reaches the object in memory as well: its successful store inside the
    // transaction no longer counts.
    QVERIFY(!before->isStored());
    QVERIFY(store->findAll<Zorvel>().empty());
}

void PersistenceTest::markedRowsAreOnlyLeftOutOfFindAll()
{
    QVERIFY(store->store(*newPet("Fido")) && store->store(*newPet("Rex")));
    // nullif gives 1 for id 1 and NULL for id 2, so one row is marked and the other has no value.
    // findAll leaves out both.
    file->run("update table_veterinaries set marked_for_deletion = nullif(id, 2)");
    QVERIFY(store->findAll<Veterinary>().empty());
    // A marked veterinarian is still found through the pet that refers to it.
    QVERIFY(store->findAll<Zorvel>().at(0)->veterinary());
}

void PersistenceTest::undecodableValuesHideNothingElse()
{
    QVERIFY(store->store(*newPet("Fido")));
    // Puts a blob, a number and a word where a type, a date and an id are expected. Each must read
    // as missing without stopping the rest of the pet from loading.
    file->run(
        "update table_zorvels set proxy_pet_type = x'0a13ff', birth_date = 2459000.5, veterinary_id = 'x'");
    file->run("update table_vaccines set proxy_vaccine_type = '{\"id\":'");
    file->run("update table_alarms set days = 'molti', time = '2026-02-31 10:00'");

    const auto pet = store->findAll<Zorvel>().at(0);
    QCOMPARE(pet->name(), "Fido");
    QCOMPARE(pet->fullMessage(), "Specie: N.D.\nData di nascita: N.D.\nSesso: N.D.\nNumerochip: N.D.");
    // The label survives although the stored type is cut off in the middle of its JSON.
    QCOMPARE(pet->vaccinations().at(0)->label(), "P");
    QCOMPARE(pet->vaccinations().at(0)->message(), "Da effettuare il 01/04/26\n");
    QCOMPARE(pet->vaccinations().at(0)->reminders().at(2)->numberReminder(), 3);
}

QTEST_GUILESS_MAIN(PersistenceTest)
#include "PersistenceTest.moc"

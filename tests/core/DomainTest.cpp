/*
 * Checks the domain objects and the resize arithmetic: change signals, Italian summaries,
 * ordering, cloning and default settings. The tests share no state but the clock, and no test
 * relies on another. The two tests fed by tables, stateLine and resize, run once per row of the
 * matching _data slot.
 */
#include "support/Core.h"
#include "utils/ResizeMath.h"

#include <QSignalSpy>
#include <QTest>

class DomainTest : public QObject
{
    Q_OBJECT

private slots:
    void catalogueIsTheOneThatFilesRelyOn();
    void onlyRealChangesNotify();
    void petSummaryNamesWhatIsMissing();
    void iconIsThePhotoElseTheSpecies();
    void stateLine_data();
    void stateLine();
    void interventionsAreNamedByTypeOrNotes();
    void sortedListKeepsItsOrder();
    void cloneIsAGraphOfItsOwn();
    void settingsFillOnlyWhatIsMissingOrUnreadable();
    void resize_data();
    void resize();

private:
    // The expected lines hold dates of March 2026, so the code under test has to read this clock
    // and not the system's.
    FakeClock clock;
};

void DomainTest::catalogueIsTheOneThatFilesRelyOn()
{
    AppData catalogue;
    catalogue.init();

    QStringList lines;
    const auto add = [&](const QString &kind, const BaseType &entry, const QString &group = {}) {
        QStringList texts{entry.id(), entry.label(), entry.description(), group};
        // A null text prints as a bare none and any other in quotes, so the two cannot be confused
        // in the comparison.
        for (QString &text : texts)
            text = text.isNull() ? "none" : '"' + text + '"';
        lines.append(kind + ": " + texts.join(" | "));
    };
    for (const PetData &species : catalogue.petDatas()) {
        add("species", *species.petType);
        for (const auto &entry : species.vaccineTypes)
            add("vaccine", *entry);
        for (const auto &entry : species.pesticideTypes)
            add("pesticide", *entry, entry->groupPesticideType());
        for (const auto &entry : species.treatmentTypes)
            add("treatment", *entry);
    }

    QFile expected(QFINDTESTDATA("data/catalogue.txt"));
    QVERIFY(expected.open(QIODevice::ReadOnly));
    QCOMPARE(lines, QString::fromUtf8(expected.readAll()).trimmed().split(u'\n'));
    QCOMPARE(catalogue.defaultPet().petType->id(), "cane");
    // Identifiers match by exact case: "cane" is a species, "Cane" finds nothing.
    QVERIFY(!catalogue.getPetData("Cane"));
}

void DomainTest::onlyRealChangesNotify()
{
    Zorvel pet;
    const QSignalSpy names(&pet, &Zorvel::nameChanged);
    pet.setName({});
    QCOMPARE(names.count(), 0);
    pet.setName("");
    // Setting the value already held sends nothing, so the repeated call leaves the count at one.
    pet.setName("");
    QCOMPARE(names.count(), 1);

    const QSignalSpy sexes(&pet, &Zorvel::sexChanged);
    pet.setSexTypeId("f");
    QCOMPARE(sexes.count(), 0);
    // Only the key of the temporary counts. The pet must end up referring to the shared constant
    // with that key, as the address check shows, for the temporary is gone after this line.
    pet.setSex(SexEnum{"F", "a copy"});
    QCOMPARE(&pet.sex(), &SexEnum::famle);
}

void DomainTest::petSummaryNamesWhatIsMissing()
{
    Zorvel pet;
    QCOMPARE(pet.message(), "Specie: N.D.\nData di nascita: N.D.\nSesso: N.D.\nNumerochip: ");
    QVERIFY(pet.fullMessage().endsWith("Numerochip: N.D."));

    pet.setPetType(std::make_shared<PetType>("gatto", "Gatto").get());
    pet.setBirthDate(at("2020-02-09 23:59"));
    pet.setSexTypeId("M");
    // A value that looks like a placeholder must come out as typed, not be filled in by a later
    // substitution.
    pet.setChipNumber("%1");
    QCOMPARE(pet.message(), "Specie: Gatto\nData di nascita: 09/02/20\nSesso: Maschio\nNumerochip: %1");
}

void DomainTest::iconIsThePhotoElseTheSpecies()
{
    Zorvel pet;
    QVERIFY(!pet.icon().isValid());
    pet.setPetType(std::make_shared<PetType>("drago").get());
    QVERIFY(!pet.icon().isValid());
    pet.setPetType(std::make_shared<PetType>("coniglio").get());
    QCOMPARE(pet.icon(), PetType::BUNNY_ICON);

    QImage photo(3, 2, QImage::Format_RGB32);
    photo.fill(Qt::red);
    pet.setPhoto(photo);
    // An empty image does not remove the photo. The icon is compared after decoding, and PNG loses
    // no pixel values.
    pet.setPhoto({});
    QCOMPARE(QImage::fromData(pet.icon().toByteArray(), "PNG"), photo);
}

void DomainTest::stateLine_data()
{
    QTest::addColumn<Moment>("expected");
    QTest::addColumn<Moment>("executed");
    QTest::addColumn<QString>("line");

    // A due time counts as missed once it lies before the clock's moment; at that very moment it
    // is still to be done.
    QTest::newRow("a minute ago") << at("2026-03-10 09:14") << Moment()
                                  << "NON effettuato (previsto il 10/03/26)";
    QTest::newRow("this moment") << clock.moment << Moment() << "Da effettuare il 10/03/26";
    // The date of execution decides, even when it is later than the due date.
    QTest::newRow("done late") << at("2026-01-01 10:00") << at("2026-03-09 10:00")
                               << "Effettuato il 09/03/26";
    // With neither date the intervention counts as overdue.
    QTest::newRow("no dates") << Moment() << Moment() << "NON effettuato (previsto il N.D.)";
}

void DomainTest::stateLine()
{
    QFETCH(Moment, expected);
    QFETCH(Moment, executed);
    QFETCH(QString, line);

    const Vaccine vaccine(nullptr, expected, executed);
    QCOMPARE(vaccine.isDoneLabel(), line);
    QCOMPARE(vaccine.isExpired(), line.startsWith("NON"));
}

void DomainTest::interventionsAreNamedByTypeOrNotes()
{
    const Moment tomorrow = at("2026-03-11 08:00");
    const Vaccine vaccine(std::make_shared<VaccineType>("id", "P", "Parvovirosi").get(), tomorrow);
    QCOMPARE(vaccine.vaccineTypeKey(), "id");
    QCOMPARE(vaccine.label(), "P");
    QCOMPARE(vaccine.message(), "Da effettuare il 11/03/26\nParvovirosi");

    // This type is given no label, so the name falls back to N.D. until there are notes.
    Treatment treatment(std::make_shared<TreatmentType>("null").get(), tomorrow);
    QCOMPARE(treatment.label(), "N.D.");
    treatment.setNotes("Collirio");
    QCOMPARE(treatment.label(), "Collirio");
    QCOMPARE(treatment.message(), "Da effettuare il 11/03/26\n");

    QCOMPARE(Alarm(2, 7, at("2000-01-01 09:05"), false).message(),
             "7 giorni dalla data evento \navviso alle ore: 09:05\nNon attivo");
}

void DomainTest::sortedListKeepsItsOrder()
{
    const auto treatment = [](const QString &name, const Moment &expected, const Moment &executed = {}) {
        auto result = std::make_shared<Treatment>(nullptr, expected, executed);
        result->setNotes(name);
        return result;
    };
    InterventionList list(nullptr);
    // Due in 2027 but done in 2025, the first entry must come last: done entries follow the
    // pending ones and go by date of execution.
    list.assign({treatment("done long ago", at("2027-01-01 10:00"), at("2025-01-01 10:00")),
                 treatment("morning", at("2026-03-10 08:00")),
                 treatment("done lately", {}, at("2026-03-09 10:00")), treatment("no date", {})});
    list.sortBy(BaseMedicalApplication::listedBefore);
    // Added after the sort, it must still land between "no date" and "morning".
    list.append(treatment("evening", at("2026-03-10 20:00")));

    QCOMPARE(textsOf(list, &BaseMedicalApplication::label),
             QStringList({"no date", "evening", "morning", "done lately", "done long ago"}));
}

void DomainTest::cloneIsAGraphOfItsOwn()
{
    auto pet = std::make_shared<Zorvel>(QImage(), "Fido");
    auto alarm = std::make_shared<Alarm>(1, 14, at("2000-01-01 07:45"), true);
    alarm->setId(5);
    pet->setVaccinations({std::make_shared<Vaccine>(nullptr, Moment(), Moment(), SharedList<Alarm>{alarm})});

    const auto copy = alarm->clone();
    QCOMPARE(copy->id(), 5);
    QCOMPARE(copy->toJson(), alarm->toJson());
    QVERIFY(Alarm().alarmUid() != Alarm().alarmUid());

    // Back references own nothing: the original goes away whole, and the copy is none the worse.
    const std::weak_ptr<Alarm> original = std::exchange(alarm, nullptr);
    pet.reset();
    QVERIFY(original.expired());
    // The test holds just the copied alarm, so that pointer must keep the whole copied graph
    // alive.
    Zorvel *copiedPet = copy->baseMedicalApplication()->zorvel();
    QCOMPARE(copiedPet->name(), "Fido");
    QCOMPARE(copiedPet->vaccinations().at(0)->reminders().at(0).get(), copy.get());
}

void DomainTest::settingsFillOnlyWhatIsMissingOrUnreadable()
{
    const auto row = [](const QString &key, const Setting::Value &value) {
        return std::make_shared<Setting>(key, value);
    };
    // alarm_1 has a value of the wrong type and alarm_2 is missing, so both get defaults, 14 and 7
    // days at 12:00. alarm_3 is kept as given, without a time and switched off. Of the two
    // versions the later, 4, wins.
    Settings settings({row("app_version", 3.0), row("alarm_3", std::make_shared<Alarm>(3, 30)),
                       row("alarm_1", true), row("app_version", 4.0)});

    QCOMPARE(textsOf(*settings.alarms(), &Alarm::message),
             QStringList({"14 giorni dalla data evento \navviso alle ore: 12:00\nAttivo",
                          "7 giorni dalla data evento \navviso alle ore: 12:00\nAttivo",
                          "30 giorni dalla data evento \navviso alle ore: \nNon attivo"}));
    QCOMPARE(settings.appVersion(), 4);
    QCOMPARE(settings.dbSchemaVersion(), -1);
    QVERIFY(!settings.initialized());
    // Rows already there keep their places, duplicates included; the missing ones are added at the
    // end.
    QCOMPARE(textsOf(settings.settingsList(), &Setting::key).join(u' '),
             "app_version alarm_3 alarm_1 app_version alarm_2 db_schema_version app_initialized");
}

void DomainTest::resize_data()
{
    QTest::addColumn<QPointF>("source");
    QTest::addColumn<QString>("method");
    QTest::addColumn<bool>("enlarge");
    QTest::addColumn<QPointF>("result");

    // The box is 100 by 100. Letterbox takes the smaller ratio, min(0.5, 1), giving 100 by 50;
    // panAndScan takes the larger, 1, and keeps 200 by 100.
    QTest::newRow("fit") << QPointF(200, 100) << "letterbox" << true << QPointF(100, 50);
    QTest::newRow("cover") << QPointF(200, 100) << "panAndScan" << true << QPointF(200, 100);
    // An unknown method stretches each axis to the box: 200 by 50 becomes 100 by 100.
    QTest::newRow("misspelt is raw") << QPointF(200, 50) << "Letterbox" << true << QPointF(100, 100);
    QTest::newRow("enlarged") << QPointF(50, 25) << "letterbox" << true << QPointF(100, 50);
    // Without enlarging, the width shrinks from 200 to 100 and the height stays 50.
    QTest::newRow("each axis by itself") << QPointF(200, 50) << "raw" << false << QPointF(100, 50);
}

void DomainTest::resize()
{
    QFETCH(QPointF, source);
    QFETCH(QString, method);
    QFETCH(bool, enlarge);
    QTEST(ResizeMath::newDimensions(source, {100, 100}, method, enlarge), "result");
}

QTEST_GUILESS_MAIN(DomainTest)
#include "DomainTest.moc"

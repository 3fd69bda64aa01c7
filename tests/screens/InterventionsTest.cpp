/*
 * Follows interventions through list, form and sub-screens, and compares what the app shows with
 * what the database holds. Edits gather in the open form: a sub-screen's "Salva" hands its value
 * to the form, and the form's own "Salva" writes to the file and then asks whether to add another.
 * Hence many walks tap "Salva" twice and answer the question before they look at the list.
 * storedPet() and file() are used where the stored state matters, the visible rows where the list
 * has to agree with it.
 */
#include "support/ScreenTest.h"

class InterventionsTest : public QObject
{
    Q_OBJECT

private slots:
    void combinedListOpensEachKindInItsOwnForm();
    void saveStoresBeforeItSaysSoAndOnlyOnce_data();
    void saveStoresBeforeItSaysSoAndOnlyOnce();
    void saveAndAddGoesOnWithTheSameKind();
    void changesLiveThroughSubScreensUntilCancel_data();
    void changesLiveThroughSubScreensUntilCancel();
    void datesAreSetAndRemoved();
    void deletionNeedsItsConfirmingTap();
    void refusalsAreShownAndLeaveTheListTrue();
};

void InterventionsTest::combinedListOpensEachKindInItsOwnForm()
{
    HouseholdApp app;
    app.tap("Fido").tap("Tutti gli interventi");
    QCOMPARE(app.rows(), QStringList({"Rabbia", "Collirio", "Pulci", "Zecche", "CEP"}));
    // The combined list cannot add, as a new intervention needs a kind first.
    QVERIFY(!app.canTap("Aggiungi"));

    QCOMPARE(app.tap("Pulci").tap("Tipo").selectedRows(), {"Pulci"});
    // The first "Salva" confirms the type, the second stores the form.
    app.tap("Pulci +  Zecche").tap("Salva").tap("Salva");
    QVERIFY(app.shows("L'appuntamento è stato salvato.\nAggiungere un nuovo appuntamento \n"
                      "per somministrazione antiparassitario?"));
    app.back();
    // The row's label has two spaces after the plus sign, the stored key has one, so the key is
    // not simply the text on the screen.
    QCOMPARE(app.storedPet("Fido")->pesticides().at(0)->pesticideTypeKey(), "Pulci + Zecche");

    QCOMPARE(app.tap("Collirio").rows(), QStringList({"Note", "Prevista", "Effettuata"}));
    QVERIFY(app.texts().filter("Per registrare").isEmpty());
    app.tap("Note").fill("Testo delle note", "").tap("Salva").tap("Salva").tap("No, ho finito");
    // Emptied notes leave the treatment without a name, and the list shows "N.D." in its place.
    QCOMPARE(app.rows().at(1), "N.D.");
}

void InterventionsTest::saveStoresBeforeItSaysSoAndOnlyOnce_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("screen");

    QTest::newRow("add another") << "Sì, aggiungi"
                                 << "EditView";
    QTest::newRow("done") << "No, ho finito"
                          << "InterventionListView";
    QTest::newRow("back key") << ""
                              << "InterventionListView";
}

void InterventionsTest::saveStoresBeforeItSaysSoAndOnlyOnce()
{
    QFETCH(QString, answer);

    HouseholdApp app;
    app.tap("Nuvola").tap("Vaccinazioni").tap("Aggiungi").tap("Salva");
    QCOMPARE(app.storedPet("Nuvola")->vaccinations().count(), 1);

    // The record is already stored when the question appears. From here on the file refuses
    // updates of vaccines, so an answer that saved again would bring up an error, and the check
    // for a popup would catch it.
    app.file().refuse("update on table_vaccines");
    answer.isEmpty() ? app.back() : app.tap(answer);
    QVERIFY(!app.popup());
    QTEST(app.screen(), "screen");
    QCOMPARE(app.storedPet("Nuvola")->vaccinations().count(), 1);
}

void InterventionsTest::saveAndAddGoesOnWithTheSameKind()
{
    HouseholdApp app;
    // Marks the existing record as done, saves it and goes on to a new form, which must be of the
    // same kind and have no type yet.
    app.tap("Agenda").tap("Fido - Pulci").tap("Effettuata").tap("Fatto").tap("Salva").tap("Sì, aggiungi");
    QVERIFY(app.shows("Seleziona tipo") && app.shows("10/03/2026 09:15"));
    QVERIFY(app.storedPet("Fido")->pesticides().at(0)->isDone());

    app.tap("Tipo")
        .tap("Zanzare")
        .tap("Salva")
        .tap("Prevista")
        .turn("Anno", "2027")
        .tap("Salva")
        .tap("No, ho finito");
    QCOMPARE(app.rows().first(), "Fido - Zanzare");
    QCOMPARE(app.tap("Pet").tap("Fido").tap("Antiparassitari").rows(),
             QStringList({"Zanzare", "Pulci", "Zecche"}));
}

void InterventionsTest::changesLiveThroughSubScreensUntilCancel_data()
{
    QTest::addColumn<bool>("byBackKey");

    QTest::newRow("cancel") << false;
    QTest::newRow("back key") << true;
}

void InterventionsTest::changesLiveThroughSubScreensUntilCancel()
{
    QFETCH(bool, byBackKey);

    HouseholdApp app;
    // The chain changes the date, the notes and the type in turn, and goes through a sub-screen
    // each time.
    app.tap("Fido").tap("Vaccinazioni").tap("Rabbia").tap("Prevista").turn("Giorno", "02");
    app.tap("Note").type("lotto 7").tap("Salva").tap("Tipo").tap("KC").tap("Salva");
    // Cancelling a sub-screen drops that one edit. The earlier values, 2 April, "lotto 7" and
    // "KC", must survive in the form.
    app.tap("Note").type(" scartato").tap("Annulla").tap("Tipo").tap("CP").tap("Annulla");
    QVERIFY(app.shows("02/04/2026 10:30") && app.shows("lotto 7") && app.shows("KC"));

    byBackKey ? app.back() : app.tap("Annulla");
    QVERIFY(app.shows("Da effettuare il 19/04/26\nRabbia"));
    // Saves another part of the same pet afterwards. If the cancelled edits were still held in
    // memory, they could be written along with it, and the label would no longer be "Rabbia".
    app.back().tap("Cartella clinica").tap("Modifica").type("sano").tap("Salva");
    const auto fido = app.storedPet("Fido");
    QCOMPARE(fido->medicalRecord(), "sano");
    QCOMPARE(fido->vaccinations().at(1)->label(), "Rabbia");
}

void InterventionsTest::datesAreSetAndRemoved()
{
    HouseholdApp app;
    // Reads both dates straight from the row with id 2, the one called "Rabbia" in this test, so
    // nothing the app keeps in memory can hide a missing write.
    const auto stored = [&] {
        return app.file().value("select date_expected, date_executed from table_base_medical_applications "
                                "where id = 2");
    };
    // Opens the wheels for the execution date and moves on without confirming. The date must stay
    // unset, as the NULL below shows.
    app.tap("Fido").tap("Vaccinazioni").tap("Rabbia").tap("Effettuata").tap("Prevista");
    QCOMPARE(app.selectedRows(), {"Prevista"});
    QCOMPARE(app.wheelEntry("Giorno"), "19");
    app.tap("Salva").tap("No, ho finito");
    QCOMPARE(stored(), "2026-04-19 10:30:00.000|NULL");

    // "Fatto" confirms the date, after which neither of the two rows remains open.
    app.tap("Rabbia").tap("Effettuata").turn("Giorno", "03").turn("Minuti", "30").tap("Fatto");
    QCOMPARE(app.selectedRows(), QStringList());
    app.tap("Salva").tap("No, ho finito");
    QCOMPARE(stored(), "2026-04-19 10:30:00.000|2026-03-03 09:30:00.000");

    app.tap("Rabbia").tap("Effettuata").tap("Rimuovi data").tap("Prevista").tap("Rimuovi data");
    app.tap("Salva").tap("No, ho finito");
    QCOMPARE(stored(), "NULL|NULL");
    // With both dates removed the intervention comes first in the agenda.
    QCOMPARE(app.back().tap("Agenda").rows().first(), "Fido - Rabbia");
}

void InterventionsTest::deletionNeedsItsConfirmingTap()
{
    HouseholdApp app;
    // While the list is in edit mode, a tap on a row does not open it.
    app.tap("Fido").tap("Tutti gli interventi").tap("Modifica").tap("Rabbia");
    QCOMPARE(app.screen(), "InterventionListView");

    const QQuickItem *elsewhere = app.control("Indietro");
    // A tap elsewhere takes the confirming button away. It lands on "Indietro", yet the five rows
    // must still be there, so that tap does not also leave the list.
    app.tap("Elimina Pulci").tap(*elsewhere);
    QVERIFY(!app.shows("Delete"));
    QCOMPARE(app.rows().size(), 5);

    // Two deletions in a row, each with its own confirmation, without leaving edit mode.
    app.tap("Elimina Pulci").tap("Delete").tap("Elimina Zecche").tap("Delete");
    QCOMPARE(app.rows(), QStringList({"Rabbia", "Collirio", "CEP"}));
    QCOMPARE(app.tap("Modifica").tap("Rabbia").screen(), "EditView");
    // Checked in memory here and in the file at the end, as either could keep a record that the
    // other has lost.
    QCOMPARE(app.get<ZorvelPM>().selectedZorvel()->pesticides().count(), 0);
    QVERIFY(!app.back().back().named("badge"));
    QCOMPARE(app.file().count("table_pesticides"), 0);
}

void InterventionsTest::refusalsAreShownAndLeaveTheListTrue()
{
    HouseholdApp app;
    const RawFile otherProgram = app.file();
    // Takes SQLite's write lock and holds it to the end of the test: the app can still read, but
    // each attempt to store is refused.
    otherProgram.run("begin immediate");

    QVERIFY(app.tap("Fido").tap("Vaccinazioni").tap("Aggiungi").tap("Salva").shows(NOT_SAVED));
    QVERIFY(!app.tap("OK").popup());
    // The new type was accepted by the form but refused by the file, so the list must go on
    // showing "Rabbia".
    app.tap("Rabbia").tap("Tipo").tap("KC").tap("Salva").tap("Salva").tap("OK");
    QVERIFY(app.tap("Modifica").tap("Elimina CEP").tap("Delete").shows(NOT_SAVED));
    // The refused deletion must leave "CEP" in the list, and the refused addition must not appear
    // there.
    QCOMPARE(app.tap("OK").rows(), QStringList({"Rabbia", "CEP"}));
}

QTEST_MAIN(InterventionsTest)
#include "InterventionsTest.moc"

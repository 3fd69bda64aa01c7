/*
 * Follows veterinaries from creation to deletion and tries the ways out of their editors:
 * "Annulla", "Salva", the back key and a change of tab. One selected veterinary is shared by the
 * Pet and Veterinari tabs, so the tests go to and fro between them to see that neither shows stale
 * data. What must not be stored is checked in the file, after a restart, or after a later save
 * that would have carried it along.
 */
#include "support/ScreenTest.h"

class VeterinariesTest : public QObject
{
    Q_OBJECT

private slots:
    void fromANewVeterinaryToItsDeletion();
    void waysOutOfAnEditor_data();
    void waysOutOfAnEditor();
    void cancelledNewVeterinaryIsNotListed();
    void spinnerFollowsTheSelectedRow();
    void cancelledOpeningTimeIsUndone();
    void detailFromAProfileIsAlwaysAsStored();
    void bothTabsShareTheSelection();
    void refusalsAreShownAndLeaveTheListsTrue();

private:
    // The label of an opening time that Dr. Anna Neri has in the household, used to find its row
    // and to see that it is unchanged.
    const QString saturday = "Sabato Dalle: 09:00 Alle: 12:30";
};

void VeterinariesTest::fromANewVeterinaryToItsDeletion()
{
    HouseholdApp app;
    app.tap("Veterinari").tap("Aggiungi").fill("Nome", "Ugo").fill("Cognome", "D'Orsi").tap("Salva");
    app.tap("Dr. Ugo D'Orsi");
    // Without a number or an address there is nothing to call or write to.
    QVERIFY(!app.canTap("Chiama") && !app.canTap("SMS") && !app.canTap("E-mail"));

    app.tap("Contatti").fill("Telefono", "+39 06 12#3").fill("E-mail", "ugo@vet.example");
    app.fill("Sito web", "vet.example").tap("Salva").tap("Chiama").tap("SMS").tap("E-mail");
    QCOMPARE(app.opener.opened,
             QStringList({"tel:+39 06 12#3", "sms:+39 06 12#3", "mailto:ugo@vet.example"}));

    app.tap("Indirizzo")
        .fill("Via e numero", "Via Po 1")
        .fill("Città", "Roma")
        .fill("CAP", "00198")
        .tap("Salva");
    app.tap("Per urgenze").fill("Indicazioni per le urgenze", "Sempre").tap("Salva");
    // A new opening time starts on working days from 09:15 to 09:15. Turning the minutes, then the
    // hours of "Alle", gives 09:00 to 13:00, while the untouched Sunday keeps its 09:15 twice.
    app.tap("Orari").tap("Aggiungi").turn("Minuti", "00").tap("Alle").turn("Ore", "13").turn("Minuti", "00");
    // With the day chosen, the first "Salva" closes the choice of day and the second the opening
    // time.
    app.tap("Salva").tap("Aggiungi").tap("Giorno").tap("Domenica").tap("Salva").tap("Salva");
    QCOMPARE(app.rows(), QStringList({"Tutti i giorni feriali Dalle: 09:00 Alle: 13:00",
                                      "Domenica Dalle: 09:15 Alle: 09:15"}));
    app.tap("Modifica").tap("Elimina Domenica Dalle: 09:15 Alle: 09:15").tap("Delete");
    QCOMPARE(app.rows().size(), 1);

    app.restart().tap("Micia").tap("Scegli il veterinario").tap("Dr. Ugo D'Orsi").tap("Salva");
    app.tap("Scheda del veterinario");
    for (const char *text : {"+39 06 12#3\nugo@vet.example\nvet.example", "Via Po 1\nRoma\n00198", "Sempre",
                             "Tutti i giorni feriali 09:00 - 13:00"})
        QVERIFY2(app.shows(text), text);
    // Reached from a pet's profile, the card does not offer the menu that holds the deletion.
    QVERIFY(!app.canTap("Altre azioni"));

    app.tap("Indietro")
        .tap("Veterinari")
        .tap("Dr. Ugo D'Orsi")
        .tap("Altre azioni")
        .tap("Elimina veterinario");
    QCOMPARE(app.rows(), QStringList({"Dr. Anna Neri", "Dr. Marco Galli"}));
    // Micia's profile is still open in the other tab and must notice that its veterinary is gone.
    QVERIFY(!app.tap("Pet").canTap("Scheda del veterinario"));
    QCOMPARE(app.file().defects(), QStringList());
}

void VeterinariesTest::waysOutOfAnEditor_data()
{
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("field");
    // Whether text typed before the back key is still displayed afterwards. It differs between the
    // editors, but in neither case is it written to the file.
    QTest::addColumn<bool>("keptByBackKey");

    QTest::newRow("general") << "Dati generali"
                             << "Nome" << true;
    QTest::newRow("contacts") << "Contatti"
                              << "Sito web" << false;
    QTest::newRow("address") << "Indirizzo"
                             << "Città" << false;
    QTest::newRow("emergencies") << "Per urgenze"
                                 << "Indicazioni per le urgenze" << true;
}

void VeterinariesTest::waysOutOfAnEditor()
{
    QFETCH(QString, editor);
    QFETCH(QString, field);

    HouseholdApp app;
    const auto shown = [&] { return !app.texts().filter("typed").isEmpty(); };
    app.tap("Veterinari").tap("Dr. Anna Neri").tap(editor).fill(field, "typed").tap("Annulla");
    QVERIFY(!shown());
    QVERIFY(app.tap(editor).shows("Dr. Anna Neri"));
    app.fill(field, "typed").back();
    // Compares with the column of that name in the current data row.
    QTEST(shown(), "keptByBackKey");
    QVERIFY(!app.file().value("select * from table_veterinaries").contains("typed"));
}

void VeterinariesTest::cancelledNewVeterinaryIsNotListed()
{
    HouseholdApp app;
    // The second new veterinary is saved untouched. It would be listed as Ugo if the cancelled one
    // had left its name behind.
    app.tap("Veterinari").tap("Aggiungi").fill("Nome", "Ugo").tap("Annulla").tap("Aggiungi").tap("Salva");
    QCOMPARE(app.rows(), QStringList({"Dr. Anna Neri", "Dr. Marco Galli", "Dr.  "}));
}

void VeterinariesTest::spinnerFollowsTheSelectedRow()
{
    HouseholdApp app;
    const auto selection = [&] {
        // Joins the selected row and both wheels into one text such as "Dalle 09:00", so a wheel
        // that lags behind the row is caught.
        return app.selectedRows().join(u'+') + u' ' + app.wheelEntry("Ore") + u':' + app.wheelEntry("Minuti");
    };
    app.tap("Veterinari").tap("Dr. Anna Neri").tap("Orari").tap(saturday);
    QCOMPARE(selection(), "Dalle 09:00");
    app.tap("Alle");
    QCOMPARE(selection(), "Alle 12:30");
    QCOMPARE(app.tap("Giorno").selectedRows(), {"Sabato"});
    // Coming back from the choice of day selects "Dalle" again, although "Alle" was selected
    // before, and the wheels have to follow.
    app.tap("Lunedì").tap("Annulla");
    QCOMPARE(selection(), "Dalle 09:00");
    QVERIFY(app.tap("Salva").rows().contains(saturday));
}

void VeterinariesTest::cancelledOpeningTimeIsUndone()
{
    HouseholdApp app;
    app.tap("Veterinari").tap("Dr. Anna Neri").tap("Orari");
    // "Salva" confirms the day alone. The "Annulla" after it cancels the opening time and must
    // take back both the hour and the day.
    app.tap(saturday).turn("Ore", "05").tap("Giorno").tap("Lunedì").tap("Salva").tap("Annulla");
    app.tap(saturday).tap("Alle").turn("Ore", "20").back();
    // Saving the general data writes the veterinary, so a time left changed in memory would appear
    // after the restart.
    app.tap("Annulla").tap("Dati generali").tap("Salva");
    QVERIFY(app.restart().tap("Veterinari").tap("Dr. Anna Neri").tap("Orari").rows().contains(saturday));
}

void VeterinariesTest::detailFromAProfileIsAlwaysAsStored()
{
    HouseholdApp app;
    app.tap("Fido")
        .tap("Scheda del veterinario")
        .tap("Dati generali")
        .fill("Nome", "annullato")
        .tap("Annulla");
    QVERIFY(app.shows("Dr. Anna Neri"));
    app.tap("Orari").tap("Aggiungi").tap("Salva").tap("Annulla");
    // The opening time was saved in its own editor, so it stays although the list of times is left
    // by "Annulla".
    QVERIFY(!app.texts().filter("09:15 - 09:15").isEmpty());

    app.tap("Dati generali").fill("Cognome", "Bianchi").tap("Salva").tap("Indietro");
    // Saving the pet after its veterinary got a new surname must not bring the old one back.
    app.tap("Cartella clinica").tap("Modifica").tap("Salva").back();
    QVERIFY(app.shows("Dr. Anna Bianchi"));
}

void VeterinariesTest::bothTabsShareTheSelection()
{
    HouseholdApp app;
    app.tap("Veterinari").tap("Dr. Marco Galli").tap("Pet").tap("Fido").tap("Scheda del veterinario");
    // Fido's card selected Dr. Anna Neri, so the other tab no longer shows Dr. Marco Galli.
    QVERIFY(app.tap("Veterinari").shows("Dr. Anna Neri"));

    app.tap("Indirizzo").fill("Città", "scartata").tap("Pet").tap("Veterinari");
    QVERIFY(app.shows("Bologna"));

    // SQLite changes data_version when another connection commits, and the value means something
    // only within one connection. The same RawFile is therefore kept for both readings.
    const RawFile file = app.file();
    const QString versionBefore = file.value("pragma data_version");
    QVERIFY(app.tap("Pet").tap("Indietro").tap("Veterinari").shows("Nessun veterinario selezionato"));
    // Leaving the card cleared the selection, so this "Salva" has nothing to save. The unchanged
    // version proves that nothing was written.
    QVERIFY(app.tap("Salva").shows("Nessun veterinario selezionato"));
    QVERIFY(app.rows().isEmpty() && !app.canTap("Chiama"));
    QCOMPARE(file.value("pragma data_version"), versionBefore);
}

void VeterinariesTest::refusalsAreShownAndLeaveTheListsTrue()
{
    HouseholdApp app;
    const RawFile otherProgram = app.file();
    // Takes SQLite's write lock and keeps it, so the app can still read but each attempt to write
    // is refused.
    otherProgram.run("begin immediate");

    app.tap("Veterinari").tap("Dr. Anna Neri").tap("Contatti").fill("Telefono", "112");
    QVERIFY(app.tap("Salva").shows(NOT_SAVED));
    // After the refusal the card goes back to the stored contacts instead of showing the number
    // just typed.
    QVERIFY(app.tap("OK").shows("051 000 0000\nanna@ambulatorio.example"));
    app.tap("Orari").tap("Modifica").tap("Elimina " + saturday).tap("Delete").tap("OK");
    // The deletion was refused, so the row has to come back. The same holds for the veterinary
    // below.
    QVERIFY(app.rows().contains(saturday));
    app.back().tap("Altre azioni").tap("Elimina veterinario").tap("OK");
    QVERIFY(app.rows().contains("Dr. Anna Neri"));
}

QTEST_MAIN(VeterinariesTest)
#include "VeterinariesTest.moc"

/*
 * Plays through the life of a pet by tapping the Italian labels on screen: the wizard, the profile
 * editor, photo, clinical record, vaccinations and deletion. The first test starts from an empty
 * phone, the others from a household with the pets Fido, Micia and Nuvola. Results are read back
 * from the screen, from the database file or from the pending notifications. Several tests leave
 * an editor without saving and then save the same pet from another screen, since that is when
 * leftovers in memory would reach the file.
 */
#include "support/ScreenTest.h"

#include <QImageWriter>

class PetsTest : public QObject
{
    Q_OBJECT

private slots:
    void fromANewPetToItsRemindersAndBack_data();
    void fromANewPetToItsRemindersAndBack();
    void wizardNeedsANameAndStoresOnlyFromItsLastStep();
    void profileEditorStoresOnSaveOnly_data();
    void profileEditorStoresOnSaveOnly();
    void profileEditorMovesBetweenItsStates();
    void photoIsTurnedUprightAndScaled();
    void unusablePhotoKeepsTheOldOne_data();
    void unusablePhotoKeepsTheOldOne();
    void abandonedClinicalRecordIsNeverStored();
    void reopenedPetIsAsStored();
    void deletedPetTakesItsRemindersAlong();
    void refusedPetIsSaidNotToBeSaved();
};

void PetsTest::fromANewPetToItsRemindersAndBack_data()
{
    QTest::addColumn<bool>("mouse");

    QTest::newRow("finger") << false;
    QTest::newRow("mouse") << true;
}

void PetsTest::fromANewPetToItsRemindersAndBack()
{
    QFETCH(bool, mouse);

    // Markup, quotes and an emoji: the rows are later looked up by this exact text, so it must be
    // displayed literally.
    const QString name = "<b>Briciola</b> \"d'oro\" 🐱";
    Phone phone;
    // The veterinary is stored through a temporary Core before the app starts, so the app finds it
    // as existing data.
    Core(phone).addVeterinary("Anna", "Neri");
    phone.pictures.file = phone.storage.filePath("photo.png");
    QImage photo(64, 48, QImage::Format_RGB32);
    // One flat, unusual colour lets a single pixel prove later that the photo is drawn.
    photo.fill(Qt::magenta);
    QVERIFY(photo.save(phone.pictures.file));

    App app(phone);
    app.useMouse(mouse);
    // The second reminder is set to 21 days and 08:45 and saved, the third is switched off and
    // saved, and the change to the first is left without saving. The notifications checked after
    // the restart depend on these three outcomes.
    app.tap("Promemoria").tap("Promemoria 2").tap("Giorni prima").turn("Giorni", "21 giorni");
    app.tap("Ora dell'avviso").turn("Ore", "08").turn("Minuti", "45").tap("Salva");
    app.tap("Promemoria 3").tap("Promemoria attivo").tap("Salva");
    app.tap("Promemoria 1").tap("Giorni prima").turn("Giorni", "1 giorni").back().tap("Indietro");

    app.tap("Aggiungi").fill("Nome", name).fill("Numero di microchip", "0042");
    // The year comes first, because February has a 29th only in a leap year such as 2020.
    app.tap("Data di nascita").turn("Anno", "2020").turn("Mese", "febbraio").turn("Giorno", "29");
    QVERIFY(app.shows("29 febbraio 2020"));
    app.tap("Sesso").turn("Scegli il sesso", "Femmina").tap("Avanti");
    // The dog is preselected, so a pet has a species even if this step is passed without a tap.
    QCOMPARE(app.selectedRows(), {"Cane"});
    app.tap("Gatto").tap("Avanti").fill("Segni particolari", "Coda\nbianca").tap("Salva");

    app.tap(name).tap(name).tap("Modifica").tap("Foto").tap("Scegli dalla galleria").tap("Salva");
    app.tap("Cartella clinica").tap("Modifica").type("Sterilizzata").tap("Salva").tap("Indietro");
    app.tap("Scegli il veterinario").tap("Dr. Anna Neri").tap("Salva");
    app.tap("Vaccinazioni").tap("Aggiungi").tap("Tipo").tap("CHP").tap("Salva");
    // "Sì, aggiungi" leads straight into a further vaccination, so the next tap is already on the
    // type of the second one.
    app.tap("Prevista").turn("Mese", "giugno").tap("Fatto").tap("Salva").tap("Sì, aggiungi");
    // The day becomes the first of the current month, which has passed by the 10/03/26 that is
    // later shown as the day of the vaccination. This overdue entry is what brings up the badge,
    // and marking it as done removes it.
    app.tap("Tipo")
        .tap("Rabbia")
        .tap("Salva")
        .tap("Prevista")
        .turn("Giorno", "01")
        .tap("Salva")
        .tap("No, ho finito");
    app.back().tap("Agenda");
    QCOMPARE(app.rows(), QStringList({name + " - CHP", name + " - Rabbia"}));
    QVERIFY(app.named("badge"));
    app.tap(name + " - Rabbia").tap("Effettuata").tap("Fatto").tap("Salva").tap("No, ho finito");
    QVERIFY(!app.named("badge"));

    // From here on the checks see what was stored, not what was still in memory.
    app.restart();
    // CHP is due on 10 June 2026. Reminder 2 fires 21 days before, on 20 May at 08:45, and
    // reminder 1 still 14 days before, on 27 May at 12:00, as its change was dropped. Reminder 3
    // is off and Rabbia is done, so neither adds a moment.
    QCOMPARE(phone.notifications.fireMoments(), QStringList({"2026-05-20 08:45", "2026-05-27 12:00"}));
    // The offset from the row's corner leads to a point inside the photo.
    const QPoint picture = sceneRect(*app.control(name)).topLeft().toPoint() + QPoint(44, 42);
    QTRY_COMPARE(app.window().grabWindow().pixelColor(picture), Qt::magenta);
    QVERIFY(
        app.tap(name).shows("Specie: Gatto\nData di nascita: 29/02/20\nSesso: Femmina\nNumerochip: 0042"));
    QVERIFY(app.shows("Dr. Anna Neri"));
    QVERIFY(app.tap(name).shows("Coda\nbianca"));
    QVERIFY(app.back().tap("Cartella clinica").shows("Sterilizzata"));
    QVERIFY(app.back().tap("Vaccinazioni").shows("Effettuato il 10/03/26\nRabbia"));
    QCOMPARE(app.back().tap("Agenda").rows(), {name + " - CHP"});
    QVERIFY(app.tap("Promemoria").shows("21 giorni dalla data evento \navviso alle ore: 08:45\nAttivo"));
}

void PetsTest::wizardNeedsANameAndStoresOnlyFromItsLastStep()
{
    HouseholdApp app;
    app.tap("Aggiungi");
    QVERIFY(!app.canTap("Agenda"));
    QVERIFY(!app.fill("Numero di microchip", "1").canTap("Avanti"));
    // A single blank counts as a name, an empty field does not.
    QVERIFY(app.fill("Nome", " ").canTap("Avanti"));
    QVERIFY(!app.fill("Nome", "").canTap("Avanti"));
    // Leaving from the second step stores nothing, so the three pets of the household remain
    // alone.
    app.type("Rex").tap("Avanti").tap("Indietro").tap("Indietro");
    QCOMPARE(app.rows().size(), 3);

    // Entering the last step stores the pet, before "Salva" is tapped. Going back and through the
    // steps again changes that same pet: Rex becomes Roger, and the list has four rows, not five.
    app.tap("Aggiungi").fill("Nome", "Rex").tap("Avanti").tap("Coniglio").tap("Avanti").tap("Indietro");
    QVERIFY(app.storedPet("Rex"));
    QCOMPARE(app.selectedRows(), {"Coniglio"});
    app.back().fill("Nome", "Roger").tap("Avanti").tap("Avanti").tap("Salva");
    QCOMPARE(app.rows(), QStringList({"Fido", "Micia", "Nuvola", "Roger"}));
    QCOMPARE(app.selectedRows(), QStringList());
}

void PetsTest::profileEditorStoresOnSaveOnly_data()
{
    QTest::addColumn<QString>("exit");

    QTest::newRow("save") << "Salva";
    QTest::newRow("cancel") << "Annulla";
    // An empty text stands for the back key, which has no label to tap.
    QTest::newRow("back key") << "";
}

void PetsTest::profileEditorStoresOnSaveOnly()
{
    QFETCH(QString, exit);

    HouseholdApp app;
    app.pictures.file = ":/assets/pictures/logo.svg";
    app.tap("Fido").tap("Fido").tap("Modifica").tap("Foto").tap("Scatta una foto").fill("Nome", "Rex");
    app.fill("Segni particolari", "Nero").tap("Sesso").turn("Scegli il sesso", "N.D.");
    exit.isEmpty() ? app.back() : app.tap(exit);

    const bool saved = exit == "Salva";
    QCOMPARE(app.rows().first(), saved ? "Rex" : "Fido");
    // This saves the pet from another screen. Had a cancelled edit stayed in memory, it would be
    // written now.
    app.tap("Scegli il veterinario").tap("Salva");
    // The last column is 1 while there is no photo, so an untouched Fido reads "Fido|NULL|M|1".
    QCOMPARE(app.file().value("select name, distinguishing_marks, sex_type_id, photo_byte_array is null "
                              "from table_zorvels"),
             saved ? "Rex|Nero|unknown|0" : "Fido|NULL|M|1");
}

void PetsTest::profileEditorMovesBetweenItsStates()
{
    HouseholdApp app({320, 480});
    // Reads the state of the view on top at each call, as it changes with the field that was
    // tapped.
    const auto state = [&] { return app.navigator().activeView()->state(); };
    app.tap("Fido").tap("Fido");
    QVERIFY(!app.canTap("Foto") && !app.canTap("Nome") && !app.canTap("Segni particolari"));

    QVERIFY(!app.tap("Modifica").fill("Nome", "").canTap("Salva"));
    QVERIFY(app.type("F").canTap("Salva"));

    app.tap("Sesso");
    QCOMPARE(state(), "showSex");
    const QRectF row = sceneRect(*app.control("Sesso"));
    // Even on the smallest window the row being edited must stay in sight, below the title bar's
    // button and above the wheel's.
    QVERIFY(row.top() > sceneRect(*app.control("Salva")).bottom()
            && row.bottom() < sceneRect(*app.control("Fatto")).top());
    // Opening the date closes the choice of sex, so one wheel is open at a time. The wheel starts
    // at the month stored for Fido.
    QCOMPARE(app.tap("Data di nascita").wheelEntry("Mese"), "maggio");
    QVERIFY(!app.control("Scegli il sesso"));
    app.tap("Nome");
    QCOMPARE(state(), "editMode");
}

void PetsTest::photoIsTurnedUprightAndScaled()
{
    HouseholdApp app;
    app.pictures.file = app.storage.filePath("sideways.jpg");
    QImage sideways(2000, 1000, QImage::Format_RGB32);
    sideways.fill(Qt::darkGreen);
    {
        // The block ends the writer's life, which closes the file before the app opens it.
        QImageWriter writer(app.pictures.file);
        // The pixels stay 2000 by 1000 and the file merely notes the rotation. Turned upright the
        // photo is 1000 by 2000, and scaled by 0.4 it is stored as 400 by 800.
        writer.setTransformation(QImageIOHandler::TransformationRotate90);
        QVERIFY(writer.write(sideways));
    }

    app.tap("Fido").tap("Fido").tap("Modifica").tap("Foto").tap("Scatta una foto").tap("Salva");
    QCOMPARE(QImage::fromData(app.storedPet("Fido")->photoByteArray(), "PNG").size(), QSize(400, 800));
}

void PetsTest::unusablePhotoKeepsTheOldOne_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("complaint");

    QTest::newRow("no picture") << QByteArray("just words") << "non è un'immagine";
    // Just the header of a PPM picture, announcing 900 million pixels that never follow. The size
    // has to be judged before any pixels are read.
    QTest::newRow("absurdly large") << QByteArray("P6 30000 30000 255\n") << "troppo grande";
    // Empty content makes the test withdraw the camera permission instead of offering a bad file.
    QTest::newRow("permission refused") << QByteArray() << "permesso";
}

void PetsTest::unusablePhotoKeepsTheOldOne()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, complaint);

    HouseholdApp app;
    app.pictures.file = ":/assets/pictures/logo.svg";
    app.tap("Fido").tap("Fido").tap("Modifica").tap("Foto").tap("Scatta una foto");
    // Taken from the pet being edited, since this first, good photo is not yet in the file.
    const QByteArray old = app.get<ZorvelPM>().selectedZorvel()->photoByteArray();
    QVERIFY(!old.isEmpty());

    QFile file(app.storage.filePath("chosen"));
    // The file stays open during the test, so without flush() the app could find it empty.
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) >= 0 && file.flush());
    app.pictures.file = file.fileName();
    app.pictures.cameraPermitted = !content.isEmpty();
    QVERIFY(app.tap("Foto").tap("Scatta una foto").texts().join(u' ').contains(complaint));
    app.tap("OK").tap("Salva");
    QCOMPARE(app.storedPet("Fido")->photoByteArray(), old);
}

// Leaves the editor by "Annulla", by changing tabs and by the back key. After the last, choosing a
// veterinary saves the same pet, so a record that is still null proves the text was dropped and
// not carried along.
void PetsTest::abandonedClinicalRecordIsNeverStored()
{
    HouseholdApp app;
    app.tap("Fido").tap("Cartella clinica").tap("Modifica").type("zoppica").tap("Annulla");
    QVERIFY(!app.shows("zoppica"));
    app.tap("Modifica").type("zoppica").tap("Info").tap("Pet");
    QVERIFY(!app.shows("zoppica"));
    app.tap("Modifica")
        .type("zoppica")
        .back()
        .tap("Scegli il veterinario")
        .tap("Dr. Marco Galli")
        .tap("Salva");
    QVERIFY(app.shows("Dr. Marco Galli"));
    QVERIFY(app.storedPet("Fido")->medicalRecord().isNull());
}

void PetsTest::reopenedPetIsAsStored()
{
    HouseholdApp app;
    app.tap("Agenda").tap("Fido - Rabbia").tap("Effettuata").tap("Fatto").tap("Salva").tap("No, ho finito");
    app.tap("Pet").tap("Fido").tap("Fido").tap("Modifica").fill("Nome", "annullato").tap("Annulla").back();

    app.tap("Fido").tap("Cartella clinica").tap("Modifica").type("sano").tap("Salva");
    // The vaccination was marked as done by way of the agenda, before the profile was opened and
    // its edit cancelled. Saving the clinical record must not put an older state of it back.
    QVERIFY(app.storedPet("Fido")->vaccinations().at(1)->isDone());

    // Opening Micia from the agenda changes the selected pet, so the Pet tab must follow and show
    // nothing of Fido's record.
    app.tap("Agenda").tap("Micia - CHP").tap("Annulla").tap("Pet");
    QVERIFY(app.shows("Micia") && !app.shows("sano"));
}

void PetsTest::deletedPetTakesItsRemindersAlong()
{
    HouseholdApp app;
    app.tap("Fido").tap("Altre azioni").tap("Elimina pet");
    QCOMPARE(app.rows(), QStringList({"Micia", "Nuvola"}));
    QCOMPARE(app.tap("Agenda").rows(), {"Micia - CHP"});
    // One vaccination is left in the agenda, and its three reminders are the ones still pending.
    QCOMPARE(app.notifications.pending.size(), 3);
    QVERIFY(!app.named("badge"));
}

void PetsTest::refusedPetIsSaidNotToBeSaved()
{
    HouseholdApp app;
    app.file().refuse("insert on table_zorvels");
    // The insert happens on the way into the last step, so the refusal shows up there and not at
    // "Salva".
    app.tap("Aggiungi").fill("Nome", "Rex").tap("Avanti").tap("Avanti").tap("Indietro");
    QVERIFY(app.shows(NOT_SAVED));
    app.tap("OK");
    // The back key follows each check, so both remaining steps are seen without a pet before the
    // list returns.
    for (int step = 2; step > 0; --step, app.back())
        QVERIFY(app.shows("Nessun pet selezionato") && app.rows().isEmpty() && !app.canTap("Avanti"));
    QCOMPARE(app.rows().size(), 3);
}

QTEST_MAIN(PetsTest)
#include "PetsTest.moc"

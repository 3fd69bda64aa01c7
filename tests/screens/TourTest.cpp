/*
 * Walks through the app in one long chain of taps, and inspect() judges each stop. It saves a
 * picture and then checks that texts stay inside the window, that buttons are large enough and
 * that focusable items have an accessible name. The stops depend on one another, because each tap
 * starts from the screen where the previous one ended. Data is written to the phone before the app
 * starts, except where the empty tour damages it on purpose.
 */
#include "support/App.h"
#include "support/Household.h"

#include <QAccessible>
#include <QDir>

/// Visits every screen and state at the smallest and at a common size, with ordinary data, with awkward
/// data and with none. It leaves a picture of each stop in the folder "tour", to be looked at.
class TourTest : public QObject
{
    Q_OBJECT

private slots:
    void everyScreenHolds_data();
    void everyScreenHolds();
    void emptyScreensHold_data();
    void emptyScreensHold();

private:
    void inspect(App &app);

    // Numbers the pictures within one data row and is set back to 0 at the start of each.
    int m_stop = 0;
};

// A failed QVERIFY2 returns from this method alone. The remaining items of the stop are skipped,
// but the caller goes on to the next one.
void TourTest::inspect(App &app)
{
    QDir().mkpath("tour");
    // Padding to two digits keeps the pictures in order, as in "small-01.png", and the data tag
    // keeps the runs apart.
    app.window().grabWindow().save(
        QString("tour/%1-%2.png").arg(QTest::currentDataTag()).arg(++m_stop, 2, 10, QChar(u'0')));

    // Texts of this view are not held to the window's edges, because its other pages lie beside
    // the one in sight.
    const bool paged = app.screen() == "HelpView";
    for (QQuickItem *item : app.items()) {
        const QByteArray where = (app.screen() + ": " + item->property("text").toString()).toUtf8();
        const QRectF place = sceneRect(*item);
        if (item->inherits("QQuickText") && !paged) {
            // Counts the width of the text and not of its item: 50 pixels of text in an item 400
            // wide pass in a window of 320. Text wider than its item counts up to the item's edge.
            const qreal right =
                place.left() + std::min(item->property("contentWidth").toReal(), place.width());
            QVERIFY2(place.left() >= 0 && right <= app.window().width(), where + " leaves the window");
        }
        if (item->inherits("QQuickAbstractButton"))
            QVERIFY2(place.width() >= 44 && place.height() >= 44, where + " is too small to tap");
        // Flickables can take the focus as well, but need no name here.
        if (item->activeFocusOnTab() && !item->inherits("QQuickFlickable")) {
            const QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(item);
            QVERIFY2(accessible && !accessible->text(QAccessible::Name).isEmpty(),
                     where + " has no accessible name");
        }
    }
}

void TourTest::everyScreenHolds_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("name");

    QTest::newRow("small") << QSize(320, 480) << "Fido";
    QTest::newRow("common") << QSize(390, 844) << "Fido";
    // Markup, quotes and an emoji, then 40 letters without a place to break, then a long tail of
    // words. The name goes into SQL between single quotes, so it must not contain an apostrophe.
    QTest::newRow("awkward") << QSize(
        320, 480) << "<b>Fido</b> 🐶 \"detto\" " + QString(40, u'W') + QString(" e ancora").repeated(30);
}

void TourTest::everyScreenHolds()
{
    QFETCH(QSize, size);
    QFETCH(QString, name);

    Phone phone;
    addHousehold(Core(phone));
    QString veterinary = "Dr. Anna Neri";
    // The fields are changed straight in the file, before the app starts and reads them. Just the
    // rows with id 1 get the long name, and the label of the veterinary has to change with them to
    // be found later.
    if (name != "Fido") {
        phone.file().run(
            QString("update table_zorvels set name = '%1', chip_number = '%1', medical_record = '%1', "
                    "distinguishing_marks = '%1' where id = 1")
                .arg(name));
        phone.file().run(
            QString("update table_veterinaries set surname = '%1', web = '%1', emergencies = '%1' "
                    "where id = 1")
                .arg(name));
        phone.file().run(QString("update table_base_medical_applications set notes = '%1'").arg(name));
        veterinary = "Dr. Anna " + name;
    }

    App app(phone, size);
    m_stop = 0;
    inspect(app);
    inspect(app.tap("Promemoria"));
    inspect(app.tap("Promemoria 1").tap("Giorni prima"));
    inspect(app.tap("Ora dell'avviso"));
    // The first step back leaves the reminder, the second the list of reminders.
    inspect(app.back().back().tap("Aggiungi"));
    // The added "2" keeps the new pet's label apart from the existing one, which is tapped by name
    // further on.
    inspect(app.fill("Nome", name + "2").tap("Data di nascita"));
    inspect(app.tap("Sesso"));
    inspect(app.tap("Avanti"));
    inspect(app.tap("Avanti"));
    inspect(app.tap("Salva").tap(name));
    inspect(app.tap("Altre azioni"));
    inspect(app.back().tap(name));
    inspect(app.tap("Modifica").tap("Data di nascita"));
    inspect(app.tap("Fatto").tap("Foto"));
    inspect(app.back().back().tap("Cartella clinica"));
    inspect(app.tap("Modifica"));
    inspect(app.back().tap("Scegli il veterinario"));
    inspect(app.back().tap("Tutti gli interventi"));
    inspect(app.tap("Modifica").tap("Elimina Rabbia"));
    inspect(app.back().tap("Modifica").tap("Rabbia"));
    inspect(app.tap("Prevista"));
    inspect(app.tap("Tipo"));
    inspect(app.back().tap("Note"));
    inspect(app.back().tap("Salva"));
    inspect(app.back().back().tap("Agenda"));
    inspect(app.tap("Veterinari"));
    inspect(app.tap(veterinary));
    inspect(app.tap("Dati generali"));
    inspect(app.back().tap("Contatti"));
    inspect(app.back().tap("Indirizzo"));
    inspect(app.back().tap("Per urgenze"));
    inspect(app.back().tap("Orari"));
    inspect(app.tap("Sabato Dalle: 09:00 Alle: 12:30"));
    inspect(app.tap("Giorno"));
    inspect(app.back().back().back().tap("Info"));
    inspect(app.tap("Versione"));
    inspect(app.tap("Termini e condizioni"));
    inspect(app.back().tap("Istruzioni d'uso"));
    inspect(app.back().tap("Link utili"));
    inspect(app.back().tap("Contatti"));
    inspect(app.back().tap("Dati fisiologici"));
    inspect(app.tap("Gatto"));
}

void TourTest::emptyScreensHold_data()
{
    QTest::addColumn<QSize>("size");

    QTest::newRow("empty-small") << QSize(320, 480);
    QTest::newRow("empty-common") << QSize(390, 844);
}

void TourTest::emptyScreensHold()
{
    QFETCH(QSize, size);

    Phone phone;
    App app(phone, size);
    m_stop = 0;
    // Without stored data the welcome popup is up, so it makes the first stop.
    inspect(app);
    inspect(app.tap("Inizia"));
    inspect(app.tap("Agenda"));
    inspect(app.tap("Veterinari"));
    // The empty list has been seen by now. A pet with nothing but a name is needed to reach the
    // profile and the screens behind it.
    inspect(app.tap("Pet")
                .tap("Aggiungi")
                .fill("Nome", "Fido")
                .tap("Avanti")
                .tap("Avanti")
                .tap("Salva")
                .tap("Fido"));
    inspect(app.tap("Scegli il veterinario"));
    inspect(app.back().tap("Altri trattamenti"));
    inspect(app.tap("Aggiungi"));
    // Saved without a name, the veterinary is listed as "Dr.  ", the title followed by two blanks.
    inspect(app.back().back().tap("Veterinari").tap("Aggiungi").tap("Salva").tap("Dr.  "));
    inspect(app.tap("Orari"));

    // Takes the selection away behind the back of the screens, which then have to hold with
    // nothing selected.
    app.back().get<VeterinaryPM>().reset();
    app.get<ZorvelPM>().editZorvel(nullptr);
    inspect(app.tap("Pet"));
    inspect(app.tap("Veterinari"));

    // With a table dropped and a column renamed while the app runs, reading fails. The popup that
    // reports it is a stop too.
    phone.file().run("drop table table_alarms");
    phone.file().run("alter table table_zorvels rename column name to other");
    inspect(app.tap("Agenda"));
    inspect(app.tap("OK"));

    // Opening for writing empties the file, and 4096 letters are no SQLite database. The flush
    // puts them on disk before the app restarts, as the file is still open then.
    QFile file(phone.filePath());
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(QByteArray(4096, 'x')) && file.flush());
    inspect(app.restart());
}

QTEST_MAIN(TourTest)
#include "TourTest.moc"

/*
 * Tests the touch behaviour of the shared controls on a running app: wheels, delete buttons, text
 * fields above the keyboard and scrolled lists. Most tests walk to a screen by tapping a "road" of
 * visible texts, then act before the app has settled or measure where items lie in the scene.
 * Wheels are judged both by what they show and by the date that reaches the pet. Timing matters
 * throughout, since settle() ends the very movement that some of the checks are about.
 */
#include "support/ScreenTest.h"

#include <QGuiApplication>
#include <QSignalSpy>

class ControlsTest : public QObject
{
    Q_OBJECT

private slots:
    void spinnerTurnsByTapDragAndFlick_data();
    void spinnerTurnsByTapDragAndFlick();
    void spinnerNeverYieldsADayThatDoesNotExist();
    void turningWheelStopsAtWhateverComesNext_data();
    void turningWheelStopsAtWhateverComesNext();
    void secondTapNeverDeletes_data();
    void secondTapNeverDeletes();
    void keyboardNeverCoversTheField_data();
    void keyboardNeverCoversTheField();
    void reloadedListKeepsItsPlace();
};

void ControlsTest::spinnerTurnsByTapDragAndFlick_data()
{
    QTest::addColumn<bool>("mouse");

    QTest::newRow("finger") << false;
    QTest::newRow("mouse") << true;
}

void ControlsTest::spinnerTurnsByTapDragAndFlick()
{
    QFETCH(bool, mouse);

    HouseholdApp app;
    app.useMouse(mouse);
    app.tap("Fido").tap("Fido").tap("Modifica").hurry(0).tap("Data di nascita");
    const auto birth = [&] { return app.get<ZorvelPM>().selectedZorvel()->birthDate(); };
    QCOMPARE(birth(), at("2021-05-31 08:00"));

    const QQuickItem &years = *app.control("Anno");
    // A drag of 100 downwards goes two entries back, from 2021 to 2019.
    app.drag(years, {0, 100}).settle();
    QCOMPARE(birth().date().year(), 2019);
    // A tap 44 below the centre picks the next entry, so 2019 becomes 2020.
    app.tap(sceneRect(years).center().toPoint() + QPoint(0, 44));
    QCOMPARE(birth().date().year(), 2020);
    // The same distance as a flick. A mere drag would end at 2018, so a year before 2017 shows
    // that the wheel ran on after the release.
    app.drag(years, {0, 100}, true);
    QVERIFY(birth().date().year() < 2017);
    QCOMPARE(app.wheelEntry("Anno").toInt(), birth().date().year());
}

void ControlsTest::spinnerNeverYieldsADayThatDoesNotExist()
{
    HouseholdApp app;
    // The pet was born on 31 May 2021. February cuts the day to 28, the leap year 2024 allows 29,
    // and January brings back 31: the wheel remembers the wanted day and not the shortened one.
    app.tap("Fido").tap("Fido").tap("Modifica").tap("Data di nascita").turn("Mese", "febbraio");
    QVERIFY(app.shows("28 febbraio 2021"));
    QVERIFY(app.turn("Anno", "2024").shows("29 febbraio 2024"));
    QVERIFY(app.turn("Mese", "gennaio").shows("31 gennaio 2024"));

    // Asks for day 31 while February 2024 is shown, then drags further past the end. Both the date
    // and the wheel must stay at 29.
    app.turn("Mese", "febbraio").turn("Giorno", "31");
    app.drag(*app.control("Giorno"), {0, -100});
    QVERIFY(app.shows("29 febbraio 2024"));
    QCOMPARE(app.wheelEntry("Giorno"), "29");
}

void ControlsTest::turningWheelStopsAtWhateverComesNext_data()
{
    QTest::addColumn<QStringList>("road");
    QTest::addColumn<QString>("wheel");
    QTest::addColumn<QString>("next");

    const auto row = [](const char *name, const QStringList &road, const QString &wheel,
                        const QString &next) { QTest::newRow(name) << road << wheel << next; };
    const QStringList birth{"Fido", "Fido", "Modifica", "Data di nascita"};
    // These times belong to a stored opening time, so cancelling and the back key leave a form
    // that has something to lose.
    const QStringList opening{"Veterinari", "Dr. Anna Neri", "Orari", "Sabato Dalle: 09:00 Alle: 12:30"};
    row("save", birth, "Anno", "Salva");
    row("save on leaving", {"Promemoria", "Promemoria 1", "Ora dell'avviso"}, "Minuti", "Salva");
    row("cancel", opening, "Minuti", "Annulla");
    row("back key", opening, "Minuti", "back key");
    row("save question", {"Agenda", "Fido - Rabbia", "Prevista"}, "Anno", "Salva");
    row("alert", birth, "Anno", "notification");
}

void ControlsTest::turningWheelStopsAtWhateverComesNext()
{
    QFETCH(QStringList, road);
    QFETCH(QString, wheel);
    QFETCH(QString, next);

    HouseholdApp app;
    for (const QString &step : road)
        app.tap(step);
    const QQuickItem &list = *app.control(wheel);
    app.hurry(0).drag(list, {0, -100}, true);
    // The moving part is the wheel's first child, which is where the flicking property is read.
    const auto isTurning = [&] { return list.childItems().first()->property("flicking").toBool(); };
    QVERIFY(isTurning());

    // Created once the wheel is turning, so it counts just the picks that come after the flick
    // began.
    const QSignalSpy picks(&list, SIGNAL(picked(int)));
    if (next == "notification")
        app.notifications.reportAction("any", NotificationData{"Fido", {}}.encode());
    else
        next == "back key" ? app.back() : app.tap(next);
    // Checked before settle(), because a wheel that had run out by itself would prove nothing
    // about the tap that should stop it.
    app.wait(0);
    QVERIFY(!isTurning());
    // Nor does a mouse wheel get through to a screen that slides away.
    if (app.navigator().isBusy())
        app.turn(wheel, app.control(wheel)->property("labels").toStringList().last());
    // Gives a late pick the time to arrive before the count is taken.
    app.settle();
    QCOMPARE(picks.count(), 0);
}

void ControlsTest::secondTapNeverDeletes_data()
{
    QTest::addColumn<QStringList>("road");
    QTest::addColumn<QString>("deletion");

    QTest::newRow("pet") << QStringList{"Fido", "Altre azioni"} << "Elimina pet";
    QTest::newRow("veterinarian") << QStringList{"Veterinari", "Dr. Anna Neri", "Altre azioni"}
                                  << "Elimina veterinario";
    QTest::newRow("row") << QStringList{"Fido", "Vaccinazioni", "Modifica", "Elimina CEP"} << "Delete";
    QTest::newRow("date") << QStringList{"Agenda", "Fido - Rabbia", "Prevista"} << "Rimuovi data";
}

void ControlsTest::secondTapNeverDeletes()
{
    QFETCH(QStringList, road);
    QFETCH(QString, deletion);

    // Two gaps for the finger and one for the mouse, each with an app of its own, since the last
    // step really deletes.
    for (const auto &[mouse, gap] : {std::pair(false, 60), {false, 300}, {true, 150}}) {
        HouseholdApp app;
        app.useMouse(mouse);
        // All steps but the last are taken at rest. The last one is tapped in haste, and the
        // deletion follows while its button has only just appeared.
        for (const QString &step : road.first(road.size() - 1))
            app.tap(step);
        app.hurry(gap).tap(road.last());
        // Qt makes a double click of every other tap that falls in the same place.
        for (int tap = 0; tap < 4; ++tap)
            app.tap(deletion);
        // The button is still there, so none of the four hasty taps deleted anything. One more tap
        // after settling must work, or a button that never reacts would pass as well.
        QVERIFY(app.settle().canTap(deletion));
        QVERIFY(!app.tap(deletion).canTap(deletion));
    }
}

void ControlsTest::keyboardNeverCoversTheField_data()
{
    QTest::addColumn<QStringList>("road");
    QTest::addColumn<QString>("system");
    QTest::addColumn<QRectF>("keyboard");

    // The same keyboard, which Android measures in pixels and iOS in points.
    for (const auto &[system, keyboard] :
         {std::pair("ANDROID 14", QRectF(0, 528, 640, 432)), {"IOS 17", QRectF(0, 264, 320, 216)}}) {
        // Both rectangles mean the same place: at two pixels to the point, 528 / 2 = 264, and 264
        // + 216 = 480 is the bottom of the window.
        QTest::addRow("last field of a form, %s", system)
            << QStringList{"Fido", "Fido", "Modifica", "Segni particolari"} << system << keyboard;
        QTest::addRow("clinical record, %s", system)
            << QStringList{"Fido", "Cartella clinica", "Modifica"} << system << keyboard;
        QTest::addRow("under the tab bar, %s", system)
            << QStringList{"Veterinari", "Dr. Anna Neri", "Indirizzo", "CAP"} << system << keyboard;
    }
}

void ControlsTest::keyboardNeverCoversTheField()
{
    QFETCH(QStringList, road);
    QFETCH(QString, system);
    QFETCH(QRectF, keyboard);

    HouseholdApp app({320, 480});
    for (const QString &step : road)
        app.tap(step);
    app.system.version = system;
    app.system.keyboard = keyboard;
    // The fake system sends no signal of its own when its rectangle is replaced, so the change is
    // announced by hand.
    emit QGuiApplication::inputMethod()->keyboardRectangleChanged();
    // 40 times 7 characters make a text of many lines, whose cursor would end up below the visible
    // part if the screen did not follow it.
    app.settle().type(QString("parola ").repeated(40));

    const QQuickItem &field = *app.window().activeFocusItem();
    const QRectF cursor = field.mapRectToScene(field.property("cursorRectangle").toRectF());
    const QQuickItem *tab = app.control("Pet");
    QCOMPARE(app.navigator().height(), 264);
    // The cursor has to lie between the header's button and the tab bar or, where no tab is found,
    // the keyboard's upper edge at 264.
    QVERIFY(cursor.top() >= sceneRect(*app.control("Salva")).bottom());
    QVERIFY(cursor.bottom() <= (tab ? sceneRect(*tab).top() : 264));
}

void ControlsTest::reloadedListKeepsItsPlace()
{
    HouseholdApp app({320, 480});
    {
        // The block closes this second Core before the restart, after which the app reads the
        // added pets from the file.
        const Core core(app);
        for (int number = 1; number <= 4; ++number) {
            core.addPet(QString("Cucciolo %1").arg(number));
            core.addIntervention(Kind::Vaccine, "P", at("2026-06-01 10:00"));
        }
    }
    app.restart();
    app.drag(*app.navigator().activeView(), {0, -200});
    // Items may be rebuilt when the list reloads, so the row is looked up again by its text and
    // just its position is kept.
    const qreal place = sceneRect(*app.control("Cucciolo 2")).top();
    QCOMPARE(sceneRect(*app.tap("Cucciolo 2").back().control("Cucciolo 2")).top(), place);

    // The agenda's rows take their height from their message.
    app.tap("Agenda");
    app.drag(*app.navigator().activeView(), {0, -200}, true);
    // The flick may still be running here, and leaving through the tabs must bring the list back
    // to the same place.
    const qreal end = sceneRect(*app.control("Fido - Pulci")).top();
    QCOMPARE(sceneRect(*app.tap("Info").tap("Agenda").control("Fido - Pulci")).top(), end);
}

QTEST_MAIN(ControlsTest)
#include "ControlsTest.moc"

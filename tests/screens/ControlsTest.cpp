#include "support/ScreenTest.h"

#include <QGuiApplication>

class ControlsTest : public QObject
{
    Q_OBJECT

private slots:
    void spinnerTurnsByTapDragAndFlick();
    void spinnerNeverYieldsADayThatDoesNotExist();
    void keyboardNeverCoversTheField_data();
    void keyboardNeverCoversTheField();
    void reloadedListKeepsItsPlace();
};

void ControlsTest::spinnerTurnsByTapDragAndFlick()
{
    HouseholdApp app;
    app.tap("Fido").tap("Fido").tap("Modifica").tap("Data di nascita");
    const auto birth = [&] { return app.get<ZorvelPM>().selectedZorvel()->birthDate(); };
    QCOMPARE(birth(), at("2021-05-31 08:00"));

    const QQuickItem &years = *app.control("Anno");
    app.drag(years, {0, 100});
    QCOMPARE(birth().date().year(), 2019);
    QTest::mouseClick(&app.window(), Qt::LeftButton, {}, sceneRect(years).center().toPoint() + QPoint(0, 44));
    QCOMPARE(birth().date().year(), 2020);
    app.drag(years, {0, 100}, true);
    QVERIFY(birth().date().year() < 2017);
    QCOMPARE(app.wheelEntry("Anno").toInt(), birth().date().year());
}

void ControlsTest::spinnerNeverYieldsADayThatDoesNotExist()
{
    HouseholdApp app;
    app.tap("Fido").tap("Fido").tap("Modifica").tap("Data di nascita").turn("Mese", "febbraio");
    QVERIFY(app.shows("28 febbraio 2021"));
    QVERIFY(app.turn("Anno", "2024").shows("29 febbraio 2024"));
    QVERIFY(app.turn("Mese", "gennaio").shows("31 gennaio 2024"));

    app.turn("Mese", "febbraio").turn("Giorno", "31");
    QTest::qWait(300);
    app.drag(*app.control("Giorno"), {0, -100});
    QVERIFY(app.shows("29 febbraio 2024"));
    QCOMPARE(app.wheelEntry("Giorno"), "29");
}

void ControlsTest::keyboardNeverCoversTheField_data()
{
    QTest::addColumn<QStringList>("road");

    QTest::newRow("last field of a form") << QStringList{"Fido", "Fido", "Modifica", "Segni particolari"};
    QTest::newRow("clinical record") << QStringList{"Fido", "Cartella clinica", "Modifica"};
    QTest::newRow("under the tab bar") << QStringList{"Veterinari", "Dr. Anna Neri", "Indirizzo", "CAP"};
}

void ControlsTest::keyboardNeverCoversTheField()
{
    QFETCH(QStringList, road);

    HouseholdApp app({320, 480});
    for (const QString &step : road)
        app.tap(step);
    app.system.keyboardHeight = 216;
    emit QGuiApplication::inputMethod()->keyboardRectangleChanged();
    app.settle().type(QString("parola ").repeated(40));

    const QQuickItem &field = *app.window().activeFocusItem();
    const QRectF cursor = field.mapRectToScene(field.property("cursorRectangle").toRectF());
    const QQuickItem *tab = app.control("Pet");
    QVERIFY(cursor.top() >= sceneRect(*app.control("Salva")).bottom());
    QVERIFY(cursor.bottom() <= (tab ? sceneRect(*tab).top() : 480 - 216));
}

void ControlsTest::reloadedListKeepsItsPlace()
{
    HouseholdApp app({320, 480});
    {
        const Core core(app);
        for (int number = 1; number <= 4; ++number)
            core.addPet(QString("Cucciolo %1").arg(number));
    }
    app.restart();
    app.drag(*app.navigator().activeView(), {0, -200});
    const qreal place = sceneRect(*app.control("Cucciolo 2")).top();
    QCOMPARE(sceneRect(*app.tap("Cucciolo 2").back().control("Cucciolo 2")).top(), place);
}

QTEST_MAIN(ControlsTest)
#include "ControlsTest.moc"

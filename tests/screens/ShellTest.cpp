/*
 * Tests what surrounds the screens: the welcome popup, the badge, tapped notifications, the stack
 * of views, the back key and the safe area. Most of it depends on when things happen, so the tests
 * restart the app, emit application states by hand or tap while a slide is still running. Changes
 * to the phone that matter at start are made before the app is created or restarted.
 */
#include "support/ScreenTest.h"

#include <QGuiApplication>

class ShellTest : public QObject
{
    Q_OBJECT

private slots:
    void welcomeComesOnceAfterAnInstallOrAnUpdate();
    void badgeIsClearedAtStartAndOnReturn();
    void tappedNotificationIsShownEvenWhenItStartsTheApp();
    void onlyRetainedScreensOutliveBeingCovered();
    void leavingWorkComesBeforeTheSlideAndSecondTapsDoNothing();
    void backKeyIsLeftToTheSystemOnAFirstScreen();
    void contentKeepsClearOfNotchAndHomeIndicator();
};

void ShellTest::welcomeComesOnceAfterAnInstallOrAnUpdate()
{
    Phone phone;
    App app(phone);
    QVERIFY(app.popup());
    const QRectF place = sceneRect(*app.popup());
    // The popup takes 98 percent of a window 390 wide, and its centre may be off from that of 390
    // by 844, (195, 422), by less than 2 pixels in total.
    QCOMPARE(place.width(), 0.98 * 390);
    QVERIFY((place.center() - QPointF(195, 422)).manhattanLength() < 2);
    QVERIFY(!app.tap("Inizia").popup());
    QVERIFY(!app.restart().popup());

    // An older version in the settings makes the next start look like the first one after an
    // update.
    phone.file().run("update table_settings set value = '0.9' where key = 'app_version'");
    QVERIFY(app.restart().canTap("Inizia"));
}

void ShellTest::badgeIsClearedAtStartAndOnReturn()
{
    HouseholdApp app;
    QCOMPARE(app.notifications.badge, 0);
    app.notifications.badge = 1;
    // Emitting the signal stands in for the system. Being suspended must leave the badge alone,
    // and becoming active clears it.
    emit qGuiApp->applicationStateChanged(Qt::ApplicationSuspended);
    QCOMPARE(app.notifications.badge, 1);
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    QCOMPARE(app.notifications.badge, 0);
}

void ShellTest::tappedNotificationIsShownEvenWhenItStartsTheApp()
{
    Phone phone;
    phone.notifications.pending = {{"first", {}}, {"second", {}}, {"other", {}}};
    // Both taps are reported before an app exists, so they have to be kept until it starts.
    phone.notifications.reportAction("first", NotificationData{"<i>Fido</i> P", {}}.encode());
    phone.notifications.reportAction("second", NotificationData{"Micia CHP", {}}.encode());

    App app(phone);
    QCOMPARE(app.texts(), QStringList({"Notifica", "<i>Fido</i> P", "OK"}));
    // The messages queue up, and the back key closes one just as "OK" does. The welcome comes
    // after them.
    QCOMPARE(app.back().texts(), QStringList({"Notifica", "Micia CHP", "OK"}));
    QVERIFY(app.tap("OK").canTap("Inizia"));
    QCOMPARE(phone.notifications.pending.keys(), {"other"});
}

void ShellTest::onlyRetainedScreensOutliveBeingCovered()
{
    HouseholdApp app;
    // A QPointer turns null once its view is deleted, so it tells a view that was kept from one
    // that was built anew.
    const auto active = [&] { return QPointer(app.navigator().activeView()); };
    const auto pets = active();
    app.tap("Fido");
    const auto profile = active();
    app.tap("Veterinari").tap("Dr. Anna Neri").tap("Orari").tap("Aggiungi");
    const auto timeEditor = active();
    QVERIFY(pets && !profile);

    app.tap("Giorno").back();
    QCOMPARE(active(), timeEditor);
    app.back().back().tap("Pet");
    QVERIFY(!timeEditor);
    // The profile seen earlier was deleted, so this is a new view in its place, while the list
    // below it is still the same object.
    QCOMPARE(app.screen(), "ProfileView");
    app.back();
    QCOMPARE(active(), pets);
}

void ShellTest::leavingWorkComesBeforeTheSlideAndSecondTapsDoNothing()
{
    HouseholdApp app;
    app.tap("Promemoria").tap("Promemoria 1").tap("Promemoria attivo").hurry(50).tap("Salva");
    // The navigator is still sliding, yet the list already shows the reminder as saved. The saving
    // is therefore done before the movement starts.
    QVERIFY(app.navigator().isBusy());
    QVERIFY(app.shows("14 giorni dalla data evento \navviso alle ore: 12:00\nNon attivo"));

    // The second tap comes before the first has taken effect, the rest during the slide.
    app.settle().back().tap("Agenda");
    // Both centres are read before the first click, because the rows cannot be relied on to stay
    // in place after it.
    const QPoint fido = sceneRect(*app.control("Fido - Rabbia")).center().toPoint();
    const QPoint micia = sceneRect(*app.control("Micia - CHP")).center().toPoint();
    QTest::mouseClick(&app.window(), Qt::LeftButton, {}, fido);
    QCOMPARE(app.hurry(10).tap(micia).screen(), "EditView");
    app.tap(micia).back();
    QVERIFY(app.settle().shows("Rabbia"));
    // Had the second tap counted, Micia would be selected here.
    QCOMPARE(app.get<ZorvelPM>().selectedZorvel()->name(), "Fido");
    QCOMPARE(app.back().screen(), "HealthCardView");
}

void ShellTest::backKeyIsLeftToTheSystemOnAFirstScreen()
{
    HouseholdApp app;
    const auto takenByTheApp = [&] {
        // Returns whether the app accepted the key. A refused key is left to the system, which is
        // what a first screen must do. A popup and then the profile each use up one press before
        // that.
        const bool taken = qt_sendShortcutOverrideEvent(&app.window(), 0, Qt::Key_Back, Qt::NoModifier);
        app.settle();
        return taken;
    };
    app.tap("Fido").tap("Altre azioni");
    QVERIFY(takenByTheApp());
    QCOMPARE(app.screen(), "ProfileView");
    QVERIFY(takenByTheApp());
    QCOMPARE(app.screen(), "ZorvelsView");
    QVERIFY(!takenByTheApp());
}

void ShellTest::contentKeepsClearOfNotchAndHomeIndicator()
{
    HouseholdApp app;
    // Left, top, right and bottom: 47 pixels at the top and 34 at the bottom stay clear, so
    // content ends at 844 - 34 = 810.
    app.system.safeArea = {0, 47, 0, 34};
    app.file().run("update table_settings set value = '0.9' where key = 'app_version'");
    // The status bar's icons are light, over the welcome too.
    QCOMPARE(app.restart().window().grabWindow().pixelColor(60, 40), QColor(0x0F5E5B));
    app.tap("Inizia").tap("Fido");
    QVERIFY(sceneRect(*app.control("Indietro")).top() >= 47);
    QCOMPARE(sceneRect(*app.control("Agenda")).bottom(), 844 - 34);
    QVERIFY(sceneRect(*app.tap("Altre azioni").popup()).bottom() <= 844 - 34);
}

QTEST_MAIN(ShellTest)
#include "ShellTest.moc"

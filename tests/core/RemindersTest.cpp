/*
 * Checks how the reminders of an intervention become local notifications on the phone. Each test
 * sets up a Phone, builds a Core on it, acts through the Core and then inspects the notifications
 * the phone holds as pending. The clock and system version are set before the Core is built.
 * Covered are the moments of firing, the form for each system, and what saving, deleting, refused
 * writes and taps do to pending notifications.
 */
#include "support/Core.h"

#include <QSignalSpy>
#include <QTest>

class RemindersTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the other slots. The summer time rows give their expected moments in Rome's
    // local time.
    void initTestCase() { qputenv("TZ", "Europe/Rome"); }

    void fireMoments_data();
    void fireMoments();
    void eachSystemGetsItsOwnForm();
    void nothingIsScheduledWithoutAWorkingService();
    void notificationsFollowTheirIntervention();
    void refusalsTouchNoNotification();
    void tapThatStartsTheAppIsReportedOnceItIsReady();
};

void RemindersTest::fireMoments_data()
{
    QTest::addColumn<QString>("now");
    QTest::addColumn<QString>("expected");
    // Each reminder as "days time", or "off".
    QTest::addColumn<QStringList>("reminders");
    QTest::addColumn<QStringList>("fires");

    const QStringList defaults{"14 12:00", "7 12:00", "1 12:00"};
    // An empty expected text stands for an intervention without a date, and an empty last list for
    // no notification at all.
    const auto row = [](const char *name, const QString &now, const QString &expected,
                        const QStringList &reminders, const QStringList &fires) {
        QTest::newRow(name) << now << expected << reminders << fires;
    };
    // Days are counted back from the expected date and the reminder's own time replaces its hour:
    // 30 days before 1 February at 08:30 is 2 January at 08:30.
    row("own days and times", "2026-01-01 09:00", "2026-02-01 18:00", {"30 08:30", "off", "1 20:05"},
        {"2026-01-02 08:30", "2026-01-31 20:05"});
    // 14 and 7 days before 13 March are already past on the 10th. Together they give one extra
    // notification, at 12:00 on the expected day, next to the regular one on the 12th.
    row("first missed one falls back", "2026-03-10 09:00", "2026-03-13 08:00", defaults,
        {"2026-03-12 12:00", "2026-03-13 12:00"});
    // 14 days before 20 March is past too, but that reminder is off and so brings no extra
    // notification.
    row("a disabled one is not missed", "2026-03-10 09:00", "2026-03-20 08:00", {"off", "7 12:00", "off"},
        {"2026-03-13 12:00"});
    row("today before noon", "2026-03-10 11:59", "2026-03-10 08:00", defaults, {"2026-03-10 12:00"});
    // One minute later than the row above, noon is no longer in the future, so nothing fires.
    row("today at noon", "2026-03-10 12:00", "2026-03-10 18:00", defaults, {});
    row("no expected date", "2026-03-10 09:00", "", defaults, {});
    // 02:30 on 29 March is skipped by the clock change, so that reminder moves to 03:30. The
    // others keep their wall-clock time, which counting back in blocks of 24 hours would shift.
    row("into summer time", "2026-03-01 09:00", "2026-04-05 00:30", {"14 12:00", "7 02:30", "1 23:30"},
        {"2026-03-22 12:00", "2026-03-29 03:30", "2026-04-04 23:30"});
    // Clocks go back on 25 October, when 02:30 occurs twice. The reminders before the change keep
    // their local time as well.
    row("out of summer time", "2026-10-01 09:00", "2026-10-26 23:30", {"14 00:10", "2 23:50", "1 02:30"},
        {"2026-10-12 00:10", "2026-10-24 23:50", "2026-10-25 02:30"});
}

void RemindersTest::fireMoments()
{
    QFETCH(QString, now);
    QFETCH(QString, expected);
    QFETCH(QStringList, reminders);

    Phone phone;
    phone.clock.moment = at(now);
    const Core core(phone);
    for (int i = 0; i < reminders.size(); ++i) {
        // These are the alarms in the settings. They are changed before the intervention is added,
        // since that is when it gets its reminders.
        Alarm &alarm = *core.data().settings()->alarms()->at(i);
        alarm.setEnabled(reminders[i] != "off");
        // For "off" the conversion yields 0 days, which has no effect because the alarm is
        // disabled.
        alarm.setDays(reminders[i].section(u' ', 0, 0).toInt());
        alarm.setTime(at("2000-01-01 " + reminders[i].section(u' ', 1)));
    }
    core.addPet("Fido");
    core.addIntervention(Kind::Vaccine, "Rabbia", at(expected));
    QTEST(phone.notifications.fireMoments(), "fires");
}

void RemindersTest::eachSystemGetsItsOwnForm()
{
    for (const bool ios : {true, false}) {
        Phone phone;
        phone.system.version = ios ? "IOS 17.2" : "ANDROID 14";
        const Core core(phone);
        core.addPet("Fido");
        const auto vaccine = core.addIntervention(Kind::Vaccine, "Rabbia", at("2026-05-02 10:00"));

        // The second default reminder is 7 days ahead at 12:00, so for 2 May it fires on 25 April,
        // the fireDate checked at the end.
        const Alarm &alarm = *vaccine->reminders().at(1);
        const Notification sent = phone.notifications.pending.value(alarm.alarmUid());
        QCOMPARE(sent.body, "Fido Rabbia da effettuare il 02/05/26");
        QCOMPARE(NotificationData::decode(sent.actionData)->data, alarm.toJson());
        QVERIFY(sent.numberAnnotation == 1 && sent.playSound && sent.hasAction);
        QCOMPARE(ios ? sent.actionLabel : sent.tickerText, "Visualizza");
        // Picks the text that belongs to the other system, which must have no value here.
        QVERIFY(!(ios ? sent.tickerText : sent.actionLabel));
        QCOMPARE(sent.repeatInterval == 0, ios);
        QCOMPARE(sent.iconType == Notification::Icon::Information, !ios);
        QCOMPARE(sent.repeatAlertUntilAcknowledged == true, !ios);
        QVERIFY(sent.toJson().contains(R"("fireDate":"2026-04-25T12:00:00")"));
    }
}

void RemindersTest::nothingIsScheduledWithoutAWorkingService()
{
    // The last case takes the version of the machine that runs the test, which counts as neither
    // of the two phone systems.
    enum Lack { NoService, NotOpening, NotAvailable, OtherSystem };
    for (const Lack lack : {NoService, NotOpening, NotAvailable, OtherSystem}) {
        Phone phone;
        phone.notifications.opens = lack != NotOpening;
        phone.notifications.available = lack != NotAvailable;
        if (lack == OtherSystem)
            phone.system.version = SystemFacts().platformVersion();
        const Core core(phone.storage.path(), lack == NoService ? nullptr : &phone.notifications,
                        phone.system);

        core.addPet("Fido");
        QVERIFY(core.addIntervention(Kind::Vaccine, "P", at("2026-05-02 10:00"))->isStored());
        core.get<LocalNotification>().clearAppIconBadge();
        QVERIFY(phone.notifications.pending.isEmpty());
        // Clearing sets the badge to 0 as soon as the service opens on a supported system, even if
        // notifications are not available. Without a service, or with one that does not open, the
        // badge keeps its initial value.
        QCOMPARE(phone.notifications.badge == 0, lack == NotAvailable || lack == OtherSystem);
    }
}

void RemindersTest::notificationsFollowTheirIntervention()
{
    Phone phone;
    // A reference, so each later check sees the current state of the phone.
    const auto &pending = phone.notifications.pending;
    const Core core(phone);
    core.addPet("Fido");
    core.addIntervention(Kind::Treatment, "Collirio", at("2026-05-02 10:00"));
    const QStringList identifiers = pending.keys();
    QCOMPARE(identifiers.size(), 3);

    core.pets().selectedZorvel()->setName("Rex");
    core.pets().saveSelectedZorvel();
    // Saving the pet alone does not rewrite pending notifications. The new name shows up once the
    // intervention itself is saved, under the same identifiers.
    QVERIFY(pending.first().body.startsWith("Fido Collirio"));

    Treatment *treatment = core.pets().selectedZorvel()->treatments().at(0);
    core.data().saveIntervention(treatment);
    QCOMPARE(pending.keys(), identifiers);
    QVERIFY(pending.first().body.startsWith("Rex Collirio"));

    // An executed intervention needs no reminding, so saving it withdraws its notifications.
    treatment->setDateExecuted(phone.clock.moment);
    core.data().saveIntervention(treatment);
    QVERIFY(pending.isEmpty());

    core.addIntervention(Kind::Vaccine, "P", at("2026-05-02 10:00"));
    core.addIntervention(Kind::Pesticide, "Pulci", at("2026-05-02 10:00"));
    QVERIFY(
        core.pets().deleteIntervention(*core.addIntervention(Kind::Vaccine, "KC", at("2026-05-02 10:00"))));
    // Two remaining interventions with three reminders each. The three of the deleted one are gone
    // already.
    QCOMPARE(pending.size(), 6);
    core.pets().deleteSelected();
    QVERIFY(pending.isEmpty());
    QCOMPARE(phone.file().count("table_alarms"), 0);
}

void RemindersTest::refusalsTouchNoNotification()
{
    Phone phone;
    const Core core(phone);
    core.addPet("Fido");
    const auto vaccine = core.addIntervention(Kind::Vaccine, "P", at("2026-05-02 10:00"));
    const QStringList moments = phone.notifications.fireMoments();

    const RawFile otherProgram = phone.file();
    // Takes SQLite's write lock from a second connection: reading still works, but the writes
    // below are refused. The lock lasts as long as otherProgram keeps its transaction.
    otherProgram.run("begin immediate");
    // With this date the moments would differ from the ones noted above if the refused save had
    // rescheduled anything.
    vaccine->setDateExpected(at("2026-09-09 10:00"));
    QVERIFY(!core.data().saveIntervention(vaccine.get()));
    QVERIFY(!core.data().deleteIntervention(*vaccine));
    QVERIFY(!core.data().deleteZorvel(*vaccine->zorvel()));
    QCOMPARE(phone.notifications.fireMoments(), moments);
}

void RemindersTest::tapThatStartsTheAppIsReportedOnceItIsReady()
{
    Phone phone;
    phone.notifications.pending = {{"tapped", {}}, {"without payload", {}}};
    phone.notifications.reportAction("without payload", "");
    phone.notifications.reportAction("tapped", NotificationData{"Fido P", {}}.encode());
    // Lets pending events run before any Core exists, so the tap has to be kept until a receiver
    // is there and cannot just wait in the event queue.
    QCoreApplication::processEvents();

    const Core core(phone);
    const QSignalSpy alerts(&core.get<LocalNotification>(), &LocalNotification::alertRequested);
    // The spy is connected after the Core is built and still catches the alert, because the report
    // comes later, from the event loop.
    QTRY_COMPARE(alerts.count(), 1);
    QCOMPARE(alerts.first(), QVariantList({"Notifica", "Fido P"}));
    // The tapped notification is withdrawn. The one reported without a payload raises no alert and
    // stays.
    QCOMPARE(phone.notifications.pending.keys(), {"without payload"});
}

QTEST_GUILESS_MAIN(RemindersTest)
#include "RemindersTest.moc"

/*
 * Kills a copy of this same program while it writes its database, then checks that the file holds
 * what it held before or after the interrupted operation and nothing in between. An undisturbed
 * run of work() first records the content after each operation and the time it took. The victim
 * runs the same work() and reports its progress as characters on standard output, from which the
 * parent picks its moment and later knows which two recorded states to compare with. Both runs
 * must therefore take the same steps in the same order.
 */
#include "support/Core.h"
#include "support/Effort.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <QThread>

#include <iostream>

namespace {

constexpr auto AS_VICTIM = "--as-victim";

/// A first start, and then operations that are each one store or one deletion.
void work(const QString &storage, const std::function<void()> &returned)
{
    const FakeClock clock;
    const FakeSystem system;
    const Core core(storage, nullptr, system);
    core.data().updateTreatmentsRef();
    returned();

    const Moment due = at("2026-06-01 10:00");
    const std::vector<std::function<void()>> operations{
        [&] { core.addVeterinary("Anna", "Neri"); },
        [&] { core.addOpeningTime(1, "09:00", "12:00"); },
        [&] { core.addPet("Fido"); },
        [&] { core.addIntervention(Kind::Vaccine, "P", due); },
        [&] { core.addIntervention(Kind::Pesticide, "Pulci", due); },
        [&] { core.addIntervention(Kind::Treatment, "Collirio", due); },
        [&] {
            core.pets().selectedZorvel()->setPhotoByteArray(QByteArray(100'000, 'p'));
            core.pets().selectedZorvel()->vaccinations().at(0)->setNotes("with the photo");
            core.assignVeterinary();
        },
        [&] { core.pets().deleteSelected(); },
    };
    // The second round works on a file that already holds what the first one left. With the first
    // start this makes 1 + 2 * 8 = 17 calls of returned(), hence 17 recorded states.
    for (int round = 0; round < 2; ++round) {
        for (const auto &operation : operations) {
            operation();
            returned();
        }
    }
}

QStringList contentOf(const RawFile &file)
{
    QStringList content = file.rows("select name from sqlite_master order by name");
    content += file.rows("select key from table_settings order by key");
    // The content is compared between separate runs, so a column not named here may differ without
    // failing the test.
    content += file.rows("select id, days, base_medical_application_id from table_alarms");
    for (const QString table : {"veterinaries", "veterinary_times", "zorvels", "base_medical_applications",
                                "vaccines", "pesticides", "treatments"})
        content += file.rows("select * from table_" + table);
    return content;
}

} // namespace

/// Kills a process at random moments of its work. For the long run set TOBRELLE_TEST_KILLS.
class KilledProcessTest : public QObject
{
    Q_OBJECT

private slots:
    void operationsAreThereWholeOrNotAtAll();
};

void KilledProcessTest::operationsAreThereWholeOrNotAtAll()
{
    // What the file holds after each operation of an undisturbed run, and how long each takes.
    QList<QStringList> states;
    QList<qint64> microseconds;
    {
        const Phone phone;
        QElapsedTimer timer;
        timer.start();
        work(phone.storage.path(), [&] {
            microseconds.append(timer.nsecsElapsed() / 1000);
            states.append(contentOf(phone.file()));
            // Restarted after the content was read, so that the reading does not count as time of
            // the next operation.
            timer.start();
        });
    }

    QRandomGenerator random = seededRandom();
    const int kills = effort("TOBRELLE_TEST_KILLS", 30);
    int inFirstStart = 0;
    int inTransaction = 0;
    for (int kill = 0; kill < kills; ++kill) {
        Phone phone;
        QProcess victim;
        victim.start(QCoreApplication::applicationFilePath(), {AS_VICTIM, phone.storage.path()});

        // It writes one character when it begins, and one each time an operation has returned.
        const qsizetype target = kill % 4 == 0 ? 0 : random.bounded(states.size());
        // A target of 3 waits for four characters, the one at the beginning and three returns. The
        // operation with index 3 is then under way, and microseconds[3] is the limit for the delay
        // before the kill.
        while (victim.bytesAvailable() <= target)
            QVERIFY(victim.waitForReadyRead());
        QThread::usleep(random.bounded(microseconds[target]));
        victim.kill();
        victim.waitForFinished();
        // The first character stands for no operation. Four characters give 3, so states[2] is the
        // last completed state and states[3] the one that was being written.
        const qsizetype returned = victim.readAll().size() - 1;
        inFirstStart += returned == 0;
        // Looked for before a Core opens the file, because SQLite rolls back a journal left behind
        // and removes it.
        inTransaction += QFile::exists(phone.filePath() + "-journal");

        const Core core(phone);
        QVERIFY(core.started());
        QVERIFY(core.data().loadZorvels());
        const RawFile file = phone.file();
        QCOMPARE(file.defects(), QStringList());
        const QStringList content = contentOf(file);
        // value() gives an empty list for an index outside the range, so neither 0 returned
        // operations nor all 17 read past the ends of the list.
        QVERIFY2(content == states.value(returned - 1) || content == states.value(returned),
                 qPrintable(QString("Killed after %1 operations").arg(returned)));
    }
    qInfo() << kills << "kills:" << inFirstStart << "in the first start," << inTransaction
            << "inside a transaction";
}

int main(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv);
    if (const QStringList arguments = QCoreApplication::arguments(); arguments.value(1) == AS_VICTIM) {
        // Flushed at once, since a character still in the buffer would die with the process and
        // the parent would count one operation too few.
        const auto mark = [] { std::cout << '.' << std::flush; };
        mark();
        work(arguments.at(2), mark);
        return 0;
    }
    KilledProcessTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "KilledProcessTest.moc"

/*
 * Runs the app through its screens while its database file cannot be written, is locked, is
 * damaged or holds values that cannot be decoded. Each test prepares the file, taps through the
 * app by the visible texts, and then checks the messages shown and what the file holds. A failure
 * must be reported as such, must not look like an empty list, and must leave the stored data as it
 * was.
 */
#include "support/ScreenTest.h"

#include <csignal>
#include <sys/resource.h>

namespace {

const QString UNREADABLE = QStringLiteral("Dati non disponibili");

// A file that cannot be opened gives the same result as an empty one.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opening with WriteOnly empties the file first, so afterwards it holds exactly the given bytes.
bool overwrite(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

/// While it lives, no file of this process can be written beyond that size.
class FullDisk
{
public:
    explicit FullDisk(rlim_t bytes)
    {
        // By default this signal ends the process when a write passes the limit. Once it is
        // ignored, the write fails with an error that the app can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_before);
        // Lowers the soft limit and keeps the hard one, since an ordinary process may raise the
        // soft limit again up to the hard one, as the destructor does.
        const rlimit limit{bytes, m_before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &m_before); }
    Q_DISABLE_COPY_MOVE(FullDisk)

private:
    rlimit m_before{};
};

} // namespace

class BadStorageTest : public QObject
{
    Q_OBJECT

private slots:
    void fullDiskRefusesTheSaveAndKeepsTheRest();
    void lockedFileIsReportedAndUsableAgainLater();
    void unusableFileEndsTheStartAndIsLeftAlone_data();
    void unusableFileEndsTheStartAndIsLeftAlone();
    void damagedTableIsNotMistakenForAnEmptyOne();
    void undecodableValuesLeaveEveryScreenUsable();
};

void BadStorageTest::fullDiskRefusesTheSaveAndKeepsTheRest()
{
    HouseholdApp app;
    const QByteArray before = bytesOf(app.filePath());
    app.tap("Fido").tap("Cartella clinica").tap("Modifica");
    // 2000 times 7 characters is 14000 bytes, so that the file would have to grow to take the
    // text.
    app.get<ZorvelPM>().selectedZorvel()->setMedicalRecord(QString("visita\n").repeated(2000));
    {
        // The journal fits, and the disk runs out halfway through the commit.
        const FullDisk disk(before.size());
        QVERIFY(app.tap("Salva").shows(NOT_SAVED));
        QVERIFY(app.tap("OK").shows("La cartella è vuota"));
    }
    {
        // With a limit of 0 no file can take a single byte, so starting the app and listing the
        // pets must get by without writing.
        const FullDisk disk(0);
        QCOMPARE(app.restart().rows().size(), 3);
    }
    QCOMPARE(bytesOf(app.filePath()), before);

    // The limit is lifted here, and the same save goes through.
    app.tap("Fido").tap("Cartella clinica").tap("Modifica").type("sano").tap("Salva");
    QCOMPARE(app.storedPet("Fido")->medicalRecord(), "sano");
}

void BadStorageTest::lockedFileIsReportedAndUsableAgainLater()
{
    HouseholdApp app;
    app.tap("Fido").tap("Cartella clinica").tap("Modifica").type("perso");
    const RawFile otherProgram = app.file();
    // An exclusive lock keeps out readers too, unlike the write lock of "begin immediate". That is
    // why the message about unreadable data comes up before the one about the failed save.
    otherProgram.run("begin exclusive");
    QVERIFY(app.tap("Salva").shows(UNREADABLE));
    QVERIFY(app.tap("OK").shows(NOT_SAVED));
    QVERIFY(app.tap("OK").tap("Agenda").tap("OK").shows("Elenco non disponibile"));
    // Restarting while the lock is held leads to no screen at all.
    QCOMPARE(app.restart().screen(), QString());

    otherProgram.run("rollback");
    QVERIFY(app.restart().tap("Fido").shows("Dr. Anna Neri"));
    // The text typed before the lock was refused and must not turn up later.
    QVERIFY(app.storedPet("Fido")->medicalRecord().isNull());
}

void BadStorageTest::unusableFileEndsTheStartAndIsLeftAlone_data()
{
    QTest::addColumn<QByteArray>("content");

    Phone phone;
    // The Core is a temporary that ends with this statement, so the file is complete and closed
    // before its bytes are read.
    addHousehold(Core(phone));
    const QByteArray sound = bytesOf(phone.filePath());
    QTest::newRow("truncated") << sound.first(sound.size() / 2);
    // The header of a SQLite file is 100 bytes long, so 50 bytes end in the middle of it.
    QTest::newRow("only part of the header") << sound.first(50);
    QTest::newRow("garbage") << QByteArray("non è un database ").repeated(999);
}

void BadStorageTest::unusableFileEndsTheStartAndIsLeftAlone()
{
    QFETCH(QByteArray, content);

    Phone phone;
    QVERIFY(overwrite(phone.filePath(), content));
    App app(phone);
    QVERIFY(app.shows("Impossibile aprire i dati"));
    // Going back must not lead past the error into the app's normal screens.
    QVERIFY(!app.back().canTap("Pet"));
    // A start that gets through would clear the badge to 0, so -1 shows that it stopped before
    // that.
    QCOMPARE(phone.notifications.badge, -1);
    QCOMPARE(bytesOf(phone.filePath()), content);
}

void BadStorageTest::damagedTableIsNotMistakenForAnEmptyOne()
{
    Phone phone;
    addHousehold(Core(phone));
    const int pageSize = phone.file().value("pragma page_size").toInt();
    const int page =
        phone.file().value("select rootpage from sqlite_master where name = 'table_alarms'").toInt();
    // Pages are numbered from 1, so page 5 with 4096 bytes each would start at 16384. Overwriting
    // the root page makes table_alarms unreadable and leaves the other tables intact.
    QByteArray bytes = bytesOf(phone.filePath());
    QVERIFY(overwrite(phone.filePath(),
                      bytes.replace((page - 1) * pageSize, pageSize, QByteArray(pageSize, '?'))));
    // Also when the damage is met after the first rows, and no commit follows that would notice it.
    QVERIFY_THROWS_EXCEPTION(StorageError, phone.file().rows("select name from table_zorvels "
                                                             "union all select time from table_alarms"));

    App app(phone);
    QVERIFY(app.shows(UNREADABLE));
    QVERIFY(app.tap("OK").shows("Elenco non disponibile"));
    // Veterinarians do not depend on the damaged table, so their list still works, and the three
    // pets are still in the file although their list cannot be shown.
    QCOMPARE(app.tap("Veterinari").rows().size(), 2);
    QCOMPARE(phone.file().count("table_zorvels"), 3);
}

void BadStorageTest::undecodableValuesLeaveEveryScreenUsable()
{
    HouseholdApp app;
    // Each statement puts values of the wrong type or out of range into another table, for all its
    // rows except in table_settings.
    for (const char *damage :
         {"table_settings set value = x'ff00' where key = 'alarm_2'",
          "table_zorvels set proxy_pet_type = '?', photo_byte_array = '?', birth_date = '?'",
          "table_base_medical_applications set date_expected = '9999-99-99'",
          "table_vaccines set proxy_vaccine_type = 12",
          "table_veterinary_times set week_day = -4, time_from = '?'"})
        app.file().run(QString("update ") + damage);

    // The setting of the second alarm is unreadable, so its defaults appear: 7 days, 12:00,
    // active.
    QVERIFY(
        app.restart().tap("Promemoria").shows("7 giorni dalla data evento \navviso alle ore: 12:00\nAttivo"));
    app.back().tap("Fido").tap("Fido").tap("Modifica").tap("Data di nascita").tap("Salva");
    app.tap("Vaccinazioni").tap("Rabbia").tap("Tipo").tap("Salva").tap("Prevista").tap("Fatto");
    app.tap("Salva").tap("Sì, aggiungi").tap("Salva").tap("No, ho finito");
    QCOMPARE(app.rows(), QStringList({"Rabbia", "N.D.", "CEP"}));
    // The unreadable day shows as N.D. and the start time as blank, while the intact closing time
    // stays. Just the hour is turned, so the minutes in 08:15 come from what the editor already
    // showed.
    app.back().tap("Scheda del veterinario").tap("Orari").tap("N.D. Dalle:  Alle: 12:30").turn("Ore", "08");
    app.tap("Giorno").tap("Salva").tap("Salva");
    QVERIFY(app.shows("Tutti i giorni feriali Dalle: 08:15 Alle: 12:30"));
}

// The screens need a GUI application object, which the guiless variant of this macro would not
// create.
QTEST_MAIN(BadStorageTest)
#include "BadStorageTest.moc"

/*
 * Starts the built program as a separate process with an empty home folder and checks that it
 * creates its database, keeps running and prints nothing. No window is needed on the test's own
 * side.
 */
#include "support/RawFile.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

/// The program that users start, with the real device behind it.
class StartTest : public QObject
{
    Q_OBJECT

private slots:
    void firstStartMakesTheFileWithoutAWord();
};

void StartTest::firstStartMakesTheFileWithoutAWord()
{
    // Declared before the process, so on an early return the process is ended before its folder is
    // removed.
    const QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *folder : {"HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
        environment.insert(folder, home.path());

    QProcess app;
    app.setProcessEnvironment(environment);
    app.setProcessChannelMode(QProcess::MergedChannels);
    app.start(TOBRELLE_PROGRAM, QStringList());

    const QString path = home.filePath("Tobrelle/petuserdata.db");
    // A new QFileInfo for each try reads the size afresh instead of a cached one.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(path).size() > 100'000, 60'000);
    // The program must still be running two seconds later, so a finished process counts as a
    // failure.
    QVERIFY(!app.waitForFinished(2000));
    app.kill();
    QVERIFY(app.waitForFinished());

    QStringList output = QString::fromUtf8(app.readAll()).split(u'\n', Qt::SkipEmptyParts);
    output.removeIf([](const QString &line) { return line.startsWith("This plugin does not support"); });
    QCOMPARE(output, QStringList());
    // SQLite's own entries are left out, which leaves 33 objects to be found.
    QCOMPARE(RawFile(path).count("sqlite_master where name not like 'sqlite%'"), 9 + 21 + 3);
}

QTEST_GUILESS_MAIN(StartTest)
#include "StartTest.moc"

// Prints a line for each figure: a ratio of medians, whose two sides are measured turn and turn about.

#include "BareFile.h"
#include "Fixtures.h"
#include "Memory.h"
#include "support/App.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>

namespace {

// Makes main() run the leak rounds alone, in the second process that it starts of this same
// program.
constexpr auto LEAK_ONLY = "--leak";

// Gathers the values of one side of a figure. time() adds milliseconds, while add() takes any unit
// that the report then names.
class Samples
{
public:
    void add(double value) { m_values.push_back(value); }

    template <class Work>
    void time(Work work)
    {
        QElapsedTimer timer;
        timer.start();
        work();
        add(double(timer.nsecsElapsed()) / 1e6);
    }

    double median() const
    {
        // Sorts a copy, so the samples stay in the order in which they came. The middle one is
        // taken, so that a few slow rounds do not shift the figure: the eighth of 15. An even
        // count gives the upper of the two in the middle, and at() throws when there are none.
        std::vector<double> sorted = m_values;
        std::ranges::sort(sorted);
        return sorted.at(sorted.size() / 2);
    }

private:
    std::vector<double> m_values;
};

void report(const char *name, double measured, double yardstick, double limit, const QString &unit)
{
    // A ratio equal to the limit still passes: 30 over 15 is 2.00, which is ok for a limit of 2.
    const double ratio = measured / yardstick;
    std::printf("%-7s %5.2f  limit %-5g %-4s  (%.1f over %.1f %s)\n", name, ratio, limit,
                ratio <= limit ? "ok" : "MISS", measured, yardstick, qUtf8Printable(unit));
    // Sent out at once, as a later qFatal() aborts and could lose lines that are still buffered.
    std::fflush(stdout);
}

void require(bool condition, const char *what)
{
    // A failed QtTest check is only recorded and does not stop the program, so the record is
    // looked at here too.
    if (!condition || QTest::currentTestFailed())
        qFatal("The benchmark went wrong: %s", what);
}

/// Acts, and returns when the window has been drawn with the condition holding.
void actUntilFrame(QQuickWindow &window, const std::function<void()> &act,
                   const std::function<bool()> &condition)
{
    bool drawn = false;
    const QObject scope;
    // Connected before acting, so that no frame is missed. The handler refers to local variables,
    // and the end of scope disconnects it before they are gone. A frame that meets the condition
    // counts even if the condition stops holding afterwards; without such a frame the function
    // does not return.
    QObject::connect(&window, &QQuickWindow::frameSwapped, &scope, [&] { drawn = drawn || condition(); });
    act();
    while (!drawn)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void measureStart(const Phone &household)
{
    std::array<Samples, 2> times;
    std::array<Samples, 2> peaks;
    const std::array programs{"/bench_first_list", "/bench_empty_window"};
    for (int round = 0; round < 15; ++round) {
        // Both sides run in each round, so that a slow spell of the machine falls on both alike.
        for (const int side : {0, 1}) {
            QProcess process;
            // Covers the launch of the process up to its first output, which it prints at a frame
            // just before it exits.
            times[side].time([&] {
                process.start(QCoreApplication::applicationDirPath() + programs[side],
                              {household.storage.path()});
                require(process.waitForReadyRead(), "no first frame");
            });
            // The program prints kilobytes, and 1024 of them make the MB reported.
            peaks[side].add(process.readAll().toDouble() / 1024);
            process.waitForFinished();
        }
    }
    report("start", times[0].median(), times[1].median(), 2, "ms");
    report("memory", peaks[0].median(), peaks[1].median(), 2, "MB");
}

void measureRead(Phone &shelter)
{
    Phone tenth;
    TENTH_OF_A_SHELTER.settleOn(tenth);
    const Core large(shelter);
    const Core small(tenth);
    BareFile bareFile(shelter.filePath());

    Samples app, bare, appOnTenth;
    for (int round = 0; round < 15; ++round) {
        // Declared outside the timed calls, so that freeing the lists is not measured.
        DataContext::Read<SharedList<Zorvel>> all, few;
        app.time([&] { all = large.data().loadZorvels(); });
        // The shelter has 100 pets with 100 interventions each, so more than 40,000 rows must be
        // met. A bare read that skipped some would make the app look slow.
        bare.time([&] { require(bareFile.readPets() > 4 * SHELTER.interventions(), "rows are missing"); });
        appOnTenth.time([&] { few = small.data().loadZorvels(); });
        require(all && few, "a read failed");
    }
    report("read", app.median(), bare.median(), 5, "ms");
    // Compares the cost of one intervention at two sizes, 10,000 and 1,000. If 200 ms and 20 ms
    // were measured, both would come to 20 µs and the ratio to 1; a cost that grows faster than
    // the data raises it.
    report("growth", 1000 * app.median() / SHELTER.interventions(),
           1000 * appOnTenth.median() / TENTH_OF_A_SHELTER.interventions(), 1.3, "µs an intervention");
}

void measureSave(const Phone &household)
{
    // Each side writes to its own copy of the same file, so both files grow by one vaccination a
    // round and stay comparable.
    Phone forApp, forBare;
    require(QFile::copy(household.filePath(), forApp.filePath())
                && QFile::copy(household.filePath(), forBare.filePath()),
            "no copy of the file");
    const Core core(forApp);
    core.pets().editZorvel(core.storedPet("Pet 1").get());
    BareFile bareFile(forBare.filePath());

    Samples app, bare;
    for (int round = 0; round < 21; ++round) {
        // Left out of the timing, which is to cover the save alone.
        core.pets().createNewVaccine();
        app.time([&] { core.pets().saveSelectedZorvel(); });
        bare.time([&] {
            bareFile.insertVaccination();
            bareFile.readPets();
        });
    }
    // The bare side adds 3 reminders in each of 21 rounds, 63 in all. As the files began alike,
    // equal counts mean that the app added as many.
    require(forApp.file().count("table_alarms") == forBare.file().count("table_alarms"), "the writes differ");
    report("save", app.median(), bare.median(), 3, "ms");
}

void measureOpen(Phone &household)
{
    // A walk through every screen. "<" goes back.
    const QStringList walk =
        QString(
            "Promemoria|Promemoria 1|<|<|Aggiungi|<|Pet 1|Pet 1|<|Cartella clinica|<|Scegli il veterinario|<|"
            "Tutti gli interventi|<|Vaccinazioni|Aggiungi|Tipo|<|Note|<|<|<|<|Agenda|Veterinari|Dr. Anna "
            "Neri|"
            "Dati generali|<|Contatti|<|Indirizzo|<|Per urgenze|<|Orari|Aggiungi|Giorno|<|<|<|<|Info|"
            "Termini e condizioni|<|Istruzioni d'uso|<|Link utili|<|Contatti|<|Dati fisiologici|Cane|<|<|Pet")
            .split(u'|');

    App app(household);
    // The first frame of a slide would show nothing of the new screen yet.
    app.navigator().setProperty("slideDuration", 0);
    std::map<QString, Samples> screens;
    Samples barePage;
    // Times from the tap to the first frame drawn after the screen's name has changed, so the tap
    // has to lead to a screen of another name. Settling comes after the clock has stopped.
    const auto open = [&](Samples &samples, const std::function<void()> &tap) {
        const QString before = app.screen();
        samples.time([&] { actUntilFrame(app.window(), tap, [&] { return app.screen() != before; }); });
        app.settle();
    };
    const auto tap = [&](const QString &text) {
        require(app.canTap(text), qUtf8Printable(text));
        // Found before the clock starts, so that looking up the control costs nothing in the
        // figure.
        const QPoint point = sceneRect(*app.control(text)).center().toPoint();
        // The key is made before the click and names the screen being left, which keeps equal
        // texts on different screens apart.
        open(screens[app.screen() + " > " + text],
             [&] { QTest::mouseClick(&app.window(), Qt::LeftButton, {}, point); });
    };

    // A round has to end on the screen where the walk begins. Going back is not timed, and neither
    // are the steps made with app.tap().
    for (int round = 0; round < 9; ++round) {
        for (const QString &step : walk)
            step == "<" ? void(app.back()) : tap(step);

        // The wizard's later steps need a name; leaving the last one stores the pet, which then goes again.
        app.tap("Aggiungi").fill("Nome", "Nuovo");
        tap("Avanti");
        tap("Avanti");
        app.tap("Salva").tap("Nuovo").tap("Altre azioni").tap("Elimina pet");

        open(barePage, [&] { app.navigator().push("BarePage"); });
        app.back();
    }
    // The screen with the highest median stands for them all, and its name goes into the report.
    const auto &[name, slowest] =
        *std::ranges::max_element(screens, {}, [](const auto &entry) { return entry.second.median(); });
    report("open", slowest.median(), barePage.median(), 3, "ms, " + name);
}

void measureScroll(Phone &shelter, Phone &household)
{
    constexpr int frames = 100;
    constexpr int pixelsPerFrame = 40;
    std::array<Samples, 2> times;
    for (int round = 0; round < 5; ++round) {
        for (const int side : {0, 1}) {
            App app(side == 0 ? shelter : household);
            const auto items = app.tap("Agenda").items();
            QQuickItem *list = *std::ranges::find_if(
                items, [](QQuickItem *item) { return item->inherits("QQuickListView"); });
            // The app is started and the list found before this. The list then moves from 40 to
            // 4000 pixels in 100 steps, each waiting for a frame, and the total is divided by 100
            // for the report.
            times[side].time([&] {
                for (int frame = 1; frame <= frames; ++frame) {
                    const auto scroll = [&] { list->setProperty("contentY", frame * pixelsPerFrame); };
                    actUntilFrame(app.window(), scroll, [] { return true; });
                }
            });
        }
    }
    report("scroll", times[0].median() / frames, times[1].median() / frames, 1.3, "ms a frame");
}

void measureLeak()
{
    Phone household;
    HOUSEHOLD.settleOn(household);
    App app(household);
    // Each road has to begin and end on the list of pets, since any of them may follow another.
    const std::array<std::function<void()>, 4> roads{
        [&] { app.tap("Pet 1").tap("Pet 1").tap("Modifica").tap("Salva").back(); },
        [&] { app.tap("Promemoria").tap("Promemoria 1").tap("Giorni prima").tap("Salva").back(); },
        [&] { app.tap("Agenda").tap(app.rows().first()).tap("Salva").tap("No, ho finito").tap("Pet"); },
        [&] { app.tap("Veterinari").tap("Dr. Anna Neri").tap("Contatti").tap("Salva").back().tap("Pet"); },
    };

    double early = 0;
    for (int round = 1; round <= 1000; ++round) {
        roads[round % roads.size()]();
        require(app.screen() == "ZorvelsView", "a round did not end where it began");
        // By now each of the four roads has been taken 25 times, so what is loaded once is already
        // in the early figure. The 900 rounds that follow may add 5 percent: from 200 MB, up to
        // 210.
        if (round == 100)
            early = memoryFigure("VmRSS");
    }
    report("leak", memoryFigure("VmRSS") / 1024, early / 1024, 1.05, "MB");
}

} // namespace

int main(int argc, char *argv[])
{
    const QGuiApplication application(argc, argv);
    if (QCoreApplication::arguments().contains(LEAK_ONLY)) {
        measureLeak();
        return 0;
    }

    // In a process of its own, where no heap left over from the other figures can absorb a leak, and
    // alongside them, since it takes as long as they do and measures no time.
    QProcess leak;
    leak.start(QCoreApplication::applicationFilePath(), {LEAK_ONLY});

    Phone household, shelter;
    HOUSEHOLD.settleOn(household);
    SHELTER.settleOn(shelter);
    measureStart(household);
    measureRead(shelter);
    measureSave(household);
    measureOpen(household);
    measureScroll(shelter, household);

    // Waits without a time limit. A qFatal() in the leak rounds aborts that process, which then
    // does not count as a normal exit.
    require(leak.waitForFinished(-1) && leak.exitStatus() == QProcess::NormalExit, "the leak rounds");
    std::cout << leak.readAll().constData();
}

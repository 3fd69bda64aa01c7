/*
 * Drives the app with random actions and checks after each one that the database changed only
 * where that action had a right to change it. Before an action the test notes the screen and the
 * selected records; act() then performs it, while the buttons themselves report through noteTap()
 * which of them was hit. If another connection has written to the file, two snapshots are compared
 * and the changed records are handed to concerns() together with the noted situation. The
 * notifications still pending are compared with the interventions still to be done. One random
 * generator makes all the choices, so their order of use is part of the walk.
 */
#include "support/Effort.h"
#include "support/ScreenTest.h"

#include <QCryptographicHash>
#include <QDir>

namespace {

/// A record as the user thinks of it, such as "intervention 7" of "pet 2", whichever rows it takes.
struct Subject
{
    QString kind;
    int id = 0;
    int owner = 0;

    bool operator==(const Subject &) const = default;
};

/// Each row's values, but for when it was last written, with the record that it is part of.
using Snapshot = QMap<QString, Subject>;

// The map's key is the table name plus the whole row as text, so an altered row shows up as one
// key gone and another one added. Its value says which record the row belongs to; rows from
// several tables may share one, as the parts of an intervention do.
Snapshot snapshot(const RawFile &file)
{
    struct Source
    {
        QString table, kind, id, owner;
    };
    // An owner of "0" is a literal in the query and marks records that belong to no other. An
    // alarm carries the id of its intervention and finds the owner through a subquery, so that it
    // counts as part of that intervention.
    static const QList<Source> sources{
        {"table_settings", "setting", "id", "0"},
        {"table_veterinaries", "veterinary", "id", "0"},
        {"table_veterinary_times", "time", "id", "veterinary_id"},
        {"table_zorvels", "pet", "id", "0"},
        {"table_base_medical_applications", "intervention", "id", "zorvel_id"},
        {"table_vaccines", "intervention", "id", "zorvel_id"},
        {"table_pesticides", "intervention", "id", "zorvel_id"},
        {"table_treatments", "intervention", "id", "zorvel_id"},
        {"table_alarms", "intervention", "base_medical_application_id",
         "(select zorvel_id from table_base_medical_applications where id = base_medical_application_id)"},
    };
    Snapshot rows;
    for (const auto &[table, kind, id, owner] : sources) {
        // Builds the column list from the table itself, so that a new column is compared without a
        // change here. quote() keeps NULL, numbers and text apart in the joined row.
        const QString values = file.value(QString("select group_concat('quote(' || name || ')') from "
                                                  "pragma_table_info('%1') where name <> 'updated_at'")
                                              .arg(table));
        // The id and owner come first in each row, where sections 0 and 1 can be cut out whatever
        // the later values contain.
        for (const QString &row :
             file.rows(QString("select %1, %2, %3 from %4").arg(id, owner, values, table)))
            rows.insert(table + row,
                        {kind, row.section(u'|', 0, 0).toInt(), row.section(u'|', 1, 1).toInt()});
    }
    return rows;
}

QList<Subject> changedBetween(const Snapshot &before, const Snapshot &after)
{
    QList<Subject> changed;
    // Both directions are needed: the first finds rows that were removed or altered, the second
    // rows that were added or altered. An edited row is met twice, but its subject is listed once.
    for (const auto &[one, other] : {std::pair(&before, &after), {&after, &before}}) {
        for (const auto &[row, subject] : one->asKeyValueRange()) {
            if (!other->contains(row) && !changed.contains(subject))
                changed.append(subject);
        }
    }
    return changed;
}

/// Where the user was and what was selected when an action began; an id is 0 for a record not yet stored.
struct Situation
{
    QString screen;
    int pet, intervention, veterinary, time;
};

Situation situationOf(const App &app)
{
    const auto idOf = [](const Record *record) { return record ? record->id() : 0; };
    const auto &pets = app.get<ZorvelPM>();
    const auto &vets = app.get<VeterinaryPM>();
    // The three intervention ids are summed into one, which is the selected id as long as at most
    // one of them is selected.
    return {app.screen(), idOf(pets.selectedZorvel()),
            idOf(pets.selectedVaccine()) + idOf(pets.selectedPesticide()) + idOf(pets.selectedTreatment()),
            idOf(vets.selectedVeterinary()), idOf(vets.selectedVeterinaryTime())};
}

/// Whether that action, taken there, is one that may change exactly these records.
bool concerns(const Situation &at, const QString &action, const QList<Subject> &changed,
              const Snapshot &before)
{
    // With id 0 the record was not stored yet, so the changed one must be absent from the earlier
    // snapshot. With id 7 it must be number 7 itself. The size is tested before the rest of the
    // result, and callers pass a list that is not empty.
    const auto saves = [&](const QString &kind, int id) {
        const Subject &only = changed.first();
        return changed.size() == 1 && only.kind == kind
               && (id == 0 ? !before.values().contains(only) : only.id == id);
    };
    const auto deletesOneOf = [&](const QString &kind, int owner) {
        return changed.size() == 1 && changed.first().kind == kind && changed.first().owner == owner;
    };
    // Accepts the record and what it owns. Deleting pet 2 may change pet 2 and the interventions
    // whose owner is 2, but an intervention of pet 3 fails the check.
    const auto deletesWhole = [&](const QString &kind, int id, const QString &ownedKind) {
        return std::ranges::all_of(changed, [&](const Subject &subject) {
            return subject.kind == kind ? subject.id == id : subject.kind == ownedKind && subject.owner == id;
        });
    };

    if (action == "Elimina pet")
        return deletesWhole("pet", at.pet, "intervention");
    if (action == "Elimina veterinario")
        return deletesWhole("veterinary", at.veterinary, "time");
    if (action == "Delete")
        return at.screen == "VeterinaryTimesView" ? deletesOneOf("time", at.veterinary)
                                                  : deletesOneOf("intervention", at.pet);
    // Decided by the screen alone, before the test for "Salva", so this step may store the pet
    // whatever the button's text.
    if (at.screen == "NewPetStep3View")
        return saves("pet", at.pet);
    if (action != "Salva")
        return false;
    if (at.screen == "EditView")
        return saves("intervention", at.intervention) && changed.first().owner == at.pet;
    // Used here for its test of kind and owner: exactly one setting, and settings have owner 0.
    if (at.screen == "AlarmView")
        return deletesOneOf("setting", 0);
    if (at.screen == "VeterinaryTimesEditView")
        return saves("time", at.time) && changed.first().owner == at.veterinary;
    // The prefix also fits VeterinaryTimesEditView, which is why that screen has to be handled
    // first.
    return at.screen.startsWith("Veterinary") ? saves("veterinary", at.veterinary) : saves("pet", at.pet);
}

} // namespace

/// Someone who taps, flicks, types and restarts without a plan, and often without waiting for the app.
/// For the long run set TOBRELLE_TEST_ACTIONS.
class RandomUserTest : public QObject
{
    Q_OBJECT

public slots:
    void noteTap() { m_action = sender()->property("text").toString(); }
    void notePick()
    {
        QVERIFY2(!m_app->navigator().isBusy() && !m_app->popup(), "A wheel wrote while leaving or covered");
    }

private slots:
    void nothingIsLostOrChangedUnasked();

private:
    void act(HouseholdApp &app);
    void useAControl(App &app);
    void tap(App &app, QPoint place);

    App *m_app = nullptr;
    QRandomGenerator m_random = seededRandom();
    QString m_action;
    /// Where the last action tapped, as long as another tap would make it a double tap.
    std::optional<QPoint> m_firstTap;
    // Counts by screen name plus text, so a button with the same text on two screens has two
    // counts.
    std::map<QString, int> m_uses;
    QMap<QString, int> m_tally;
};

void RandomUserTest::act(HouseholdApp &app)
{
    // What counts is the button that was really hit, which a blind tap does not know.
    for (const QQuickItem *item : app.items()) {
        // The items are gone through at every action, and many are met again. Without the unique
        // connection each pass would add another call per signal.
        if (item->inherits("QQuickAbstractButton"))
            connect(item, SIGNAL(released()), this, SLOT(noteTap()), Qt::UniqueConnection);
        else if (item->property("labels").isValid())
            connect(item, SIGNAL(picked(int)), this, SLOT(notePick()), Qt::UniqueConnection);
    }
    // Stays empty when the action releases no button; concerns() then accepts a change on
    // NewPetStep3View and refuses it elsewhere.
    m_action.clear();
    m_tally["during a slide"] += app.navigator().isBusy();
    // Taken out before anything else happens, so that a tap can be doubled by the very next action
    // and by no later one.
    const std::optional<QPoint> firstTap = std::exchange(m_firstTap, std::nullopt);
    app.hurry(m_random.bounded(301));

    static const QStringList words{"Rex", " ", "<b>x", "'; --", "🐰", "\n", "%1 è", QString(90, u'm')};
    // Of 400 draws, 2 restart the app, 18 go back, 20 tap blindly and 200 type, provided the
    // focused item accepts text. The rest, and the typing draws without such an item, use a
    // control.
    const int dice = m_random.bounded(400);
    if (firstTap && m_random.bounded(3) == 0) {
        ++m_tally["double taps"];
        tap(app, *firstTap);
    } else if (dice < 2) {
        // Moves 0 to 8 days ahead at a random hour. With 0 days the new hour can also lie before
        // the old one, so the app may restart at an earlier time.
        const QDate day = app.clock.moment.date().addDays(m_random.bounded(9));
        app.clock.moment = Moment(day, QTime(m_random.bounded(24), 7));
        app.restart();
    } else if (dice < 20) {
        app.back();
    } else if (dice < 40) {
        tap(app, {m_random.bounded(app.window().width()), m_random.bounded(app.window().height())});
    } else if (dice < 240
               && app.window().activeFocusItem()->flags().testFlag(QQuickItem::ItemAcceptsInputMethod)) {
        app.type(words[m_random.bounded(words.size())]);
    } else {
        useAControl(app);
    }

    static const QStringList deletions{"Elimina pet", "Elimina veterinario", "Delete", "Rimuovi data"};
    // Applies to whichever action followed an unsettled tap, not just to a repeat in the same
    // place.
    QVERIFY2(!firstTap || !deletions.contains(m_action), "The second tap of a double tap deleted");
    // Two times in three the app comes to rest and the tap is forgotten. Otherwise the next action
    // meets the app as it is, perhaps in the middle of a slide.
    if (m_random.bounded(3) > 0) {
        m_firstTap.reset();
        app.settle();
    }
}

void RandomUserTest::useAControl(App &app)
{
    QList<QQuickItem *> controls = app.items();
    controls.removeIf([](const QQuickItem *item) { return !App::isControl(item) || !item->isEnabled(); });
    QVERIFY2(!controls.isEmpty(), qPrintable("No way out of " + app.screen()));

    // Of two draws the less used one, or the deeper screens would hardly ever be reached.
    const auto uses = [&](const QQuickItem *item) -> int & {
        return m_uses[app.screen() + item->property("text").toString()];
    };
    const auto draw = [&] { return controls[m_random.bounded(controls.size())]; };
    const QQuickItem *control = std::ranges::min({draw(), draw()}, {}, uses);
    // Drawn once more without regard to the counts, which makes controls with a navigator rarer
    // but still possible.
    if (control->property("navigator").isValid())
        control = draw();
    ++uses(control);

    const QStringList entries = control->property("labels").toStringList();
    // Something with labels is flicked half the time and otherwise turned to a random entry; other
    // controls are flicked once in 20 times and else tapped.
    if (m_random.bounded(entries.isEmpty() ? 20 : 2) == 0) {
        ++m_tally["flicks"];
        app.drag(*control, {0, m_random.bounded(-150, 150)}, true);
    } else if (!entries.isEmpty()) {
        app.turn(control->property("label").toString(), entries[m_random.bounded(entries.size())]);
    } else {
        tap(app, App::reach(*control));
    }
}

void RandomUserTest::tap(App &app, QPoint place)
{
    app.tap(place);
    m_firstTap = place;
}

void RandomUserTest::nothingIsLostOrChangedUnasked()
{
    HouseholdApp app;
    m_app = &app;
    app.pictures.file = ":/assets/pictures/logo.svg";
    const RawFile file = app.file();
    const int actions = effort("TOBRELLE_TEST_ACTIONS", 1000);

    QSet<QString> reached;
    QCryptographicHash walk(QCryptographicHash::Md5);
    int changes = 0;
    Snapshot before = snapshot(file);
    // SQLite changes this number when a different connection commits, and it can be compared only
    // within one connection. The same RawFile therefore serves for the whole walk.
    QString version = file.value("pragma data_version");
    for (int step = 1; step <= actions; ++step) {
        // Noted before act(), which may leave the screen or clear the selection that the change
        // has to be judged by.
        const Situation situation = situationOf(app);
        reached.insert(situation.screen + ".qml");
        act(app);

        const QByteArray where =
            QString("step %1, \"%2\" on %3").arg(step).arg(m_action, situation.screen).toUtf8();
        walk.addData(where + app.texts().join(u'|').toUtf8());
        QVERIFY2(!QTest::currentTestFailed(), where);
        QVERIFY2(!app.shows(NOT_SAVED), where);
        // exchange() returns the old number while version already holds the new one. Equal numbers
        // mean that nobody else wrote, and the costly snapshot is spared.
        if (std::exchange(version, file.value("pragma data_version")) == version)
            continue;

        const Snapshot after = snapshot(file);
        // A write can leave no difference, for example when updated_at alone was touched, and is
        // then not counted as a change.
        if (const QList<Subject> changed = changedBetween(before, after); !changed.isEmpty()) {
            ++changes;
            QVERIFY2(concerns(situation, m_action, changed, before),
                     where + " changed what it does not concern");
        }
        before = after;
        QCOMPARE(file.defects(), QStringList());

        // Alarms of interventions without an execution date; a pending notification outside this
        // list belongs to one that is done or deleted.
        const QStringList toDo =
            file.rows("select alarm_uid from table_alarms join table_base_medical_applications b "
                      "on b.id = base_medical_application_id where date_executed is null");
        for (const QString &identifier : app.notifications.pending.keys())
            QVERIFY2(toDo.contains(identifier), where + " left a notification behind");
    }

    QStringList missed = QDir(":/qt/qml/Tobrelle").entryList({"?*View.qml"});
    missed.removeIf([&](const QString &name) { return name == "EditorView.qml" || reached.contains(name); });
    qInfo() << actions << "actions," << changes << "changes to the file," << reached.size()
            << "screens; missed:" << missed;
    // Digests every step's action, screen and visible texts, so two runs that print different
    // digits took different walks.
    qInfo() << m_tally << "fingerprint of the walk:" << walk.result().toHex().first(8);
    QVERIFY(changes > 0);
    // A walk shorter than 20,000 actions only reports the screens it missed; from there on a
    // missed one fails the test.
    QVERIFY(actions < 20'000 || missed.isEmpty());
}

QTEST_MAIN(RandomUserTest)
#include "RandomUserTest.moc"

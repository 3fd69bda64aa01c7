/*
 * Drives a running app through its real window: text is looked up among the visible items, steps
 * become touch, mouse, key or wheel events, and fake time then passes until the screen rests. A
 * text goes through require() to control(), which searches items(), so an open pop-up hides what
 * lies beneath it. Taps and drags end in point(), and steps finish in pause(), which settles
 * unless hurry() has left a time in m_pause. restart() fills m_tobrelle, on which window() and so
 * nearly all else depends, so the constructor calls it.
 */
#include "support/App.h"

#include <QQmlContext>
#include <QQmlIncubationController>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStyleHints>

// GCC 12's leak checker guesses the bounds of a plug-in's thread-local block, and at some addresses
// crashes on its guess.
extern "C" const char *__lsan_default_options()
{
    return "print_suppressions=0:intercept_tls_get_addr=0";
}

// Qt's software renderer does not free the textures of the last frame when its window goes away, newer
// versions of fontconfig keep a few blocks for good, and Qt 6.4's text fields can lose their copy of a press.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:QSGTexture::QSGTexture\n"
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
           "leak:libQt6QuickTemplates2.so\n"
#endif
           "leak:libfontconfig.so";
}

namespace {

// drag() lets this much fake time pass before each move and point() hands the same number to QTest
// as the mouse's delay, so both kinds of drag are spaced alike.
constexpr int DRAG_STEP_MS = 10;

void collectVisible(QQuickItem *item, QList<QQuickItem *> &found)
{
    // Qt Quick counts an item as invisible when its parent is, so the whole branch can be left out
    // here.
    if (!item->isVisible())
        return;
    // Parents come before their children, an order that texts() and control() inherit.
    found.append(item);
    for (QQuickItem *child : item->childItems())
        collectVisible(child, found);
}

QString textOf(const QQuickItem *item)
{
    // A label wins over the text, so a field labelled "Name" that holds "Fido" is found as "Name",
    // whatever is typed into it.
    const QVariant label = item->property("label");
    return (label.isValid() ? label : item->property("text")).toString();
}

QStringList rowTitles(QList<QQuickItem *> items, bool onlySelected)
{
    items.removeIf([&](const QQuickItem *item) {
        return !item->inherits("QQuickAbstractButton") || !item->property("rowStyle").isValid()
               || (onlySelected && !item->property("selected").toBool());
    });
    // Tree order need not be the order on the screen, so the top edge decides; rows at the same
    // height keep their tree order.
    std::ranges::stable_sort(items, {}, [](const QQuickItem *item) { return sceneRect(*item).top(); });
    return textsOf(items, [](const QQuickItem &item) { return textOf(&item); });
}

/// No pointer reaches what has slid out of the window.
QPoint within(const QWindow &window, QPoint place)
{
    // In a window 390 wide, an x of 400 becomes 389 and one of -5 becomes 1.
    return {std::clamp(place.x(), 1, window.width() - 1), std::clamp(place.y(), 1, window.height() - 1)};
}

} // namespace

App::App(Phone &phone, QSize size) : m_phone(phone), m_size(size)
{
    // The lookahead lets only messages that begin with these words pass. It is set before
    // restart(), so that warnings during the first start count too.
    if (QTest::currentTestFunction())
        QTest::failOnWarning(QRegularExpression("^(?!This plugin does not support)"));
    restart();
}

App &App::restart()
{
    // emplace() destroys the running app before it builds the next, so the two never have the same
    // storage open together.
    m_tobrelle.emplace(m_phone.storage.path(), m_phone.services());
    window().resize(m_size);
    m_time.stampEvents();
    // Leaving the Starting phase is not enough: the window also has to be active before keys are
    // sent to it.
    if (!QTest::qWaitFor([this] { return m_tobrelle->phase() != Tobrelle::Starting && window().isActive(); }))
        qFatal("The app did not start");
    return settle();
}

App &App::useMouse(bool mouse)
{
    m_mouse = mouse;
    return *this;
}

App &App::hurry(int milliseconds)
{
    m_pause = milliseconds;
    return *this;
}

App &App::wait(int milliseconds)
{
    // What was asked for begins now, and not when the time is over.
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
    m_time.pass(milliseconds);

    // The rows that a list makes ahead, whenever there is time, are waited for too.
    QQmlIncubationController &rows = *qmlEngine(&window())->incubationController();
    // Drawing a frame can ask for more rows, so the count is looked at again after each one.
    do {
        while (rows.incubatingObjectCount() > 0)
            rows.incubateFor(1000);
        // processEvents() does not deliver deferred deletions by itself, and without this line
        // items already given up could still be found in the tree.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // A new spy for each round starts empty, so an earlier frame cannot count for this one.
        QSignalSpy frames(&window(), &QQuickWindow::afterAnimating);
        window().update();
        while (frames.isEmpty())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    } while (rows.incubatingObjectCount() > 0);
    return *this;
}

App &App::settle()
{
    // Ends a hurry, so later steps settle again until hurry() is called anew.
    m_pause.reset();
    // Items without such a property give an invalid value, which reads as false and so as resting.
    const auto isMoving = [](const QQuickItem *item) { return item->property("moving").toBool(); };
    // At least twice, because a list that has learnt its height lays out its remaining rows a frame later.
    for (int round = 0; round < 2 || navigator().isBusy() || std::ranges::any_of(items(), isMoving);
         ++round) {
        // A hundred rounds are 25 seconds of fake time, after which the whole test program is
        // ended.
        if (round == 100)
            qFatal("%s never came to rest", qPrintable(screen()));
        // Two rounds make at least 500 ms, longer than Qt's default double-click interval of 400
        // ms.
        wait(250);
    }
    return *this;
}

App &App::pause()
{
    return m_pause ? wait(*m_pause) : settle();
}

void App::point(QEventPoint::State state, QPoint place)
{
    place = within(window(), place);
    static QPointingDevice *const touchScreen = QTest::createTouchDevice();
    // Without autoCommit the touch is sent by the commit below. In mouse mode the sequence stays
    // empty and that commit sends nothing.
    auto finger = QTest::touchEvent(&window(), touchScreen, /*autoCommit=*/false);
    if (state == QEventPoint::Pressed)
        m_mouse ? QTest::mousePress(&window(), Qt::LeftButton, {}, place) : void(finger.press(0, place));
    else if (state == QEventPoint::Released)
        m_mouse ? QTest::mouseRelease(&window(), Qt::LeftButton, {}, place) : void(finger.release(0, place));
    else
        m_mouse ? QTest::mouseMove(&window(), place, DRAG_STEP_MS) : void(finger.move(0, place));
    finger.commit(/*processEvents=*/false);
}

QQuickItem *App::require(const QString &text)
{
    // After a failure no further lookup is tried, so the first message is not buried under those
    // that follow from it.
    if (QTest::currentTestFailed())
        return nullptr;
    if (canTap(text))
        return control(text);
    const QString message =
        QString("Cannot tap \"%1\" on %2, which shows: %3").arg(text, screen(), texts().join(" | "));
    // qFail() records the failure but does not leave the function, so callers have to check for
    // the null returned next.
    QTest::qFail(qUtf8Printable(message), __FILE__, __LINE__);
    return nullptr;
}

App &App::tap(const QString &text)
{
    const QQuickItem *item = require(text);
    return item ? tap(*item) : *this;
}

App &App::tap(const QQuickItem &item)
{
    return tap(reach(item));
}

App &App::tap(QPoint place)
{
    point(QEventPoint::Pressed, place);
    point(QEventPoint::Released, place);
    return pause();
}

QPoint App::reach(const QQuickItem &item)
{
    // Goes on past the first list, since a list may itself lie in another one that has to scroll
    // too.
    for (QQuickItem *parent = item.parentItem(); parent; parent = parent->parentItem()) {
        if (!parent->inherits("QQuickFlickable") || !parent->property("interactive").toBool())
            continue;
        const QRectF place = item.mapRectToItem(parent, item.boundingRect());
        // In a list 600 high, an item from 700 to 760 gives min(700, 160) = 160 and scrolls down
        // just far enough. One from -40 to 20 gives -40 and scrolls up, and one from 100 to 160
        // gives 0. For an item taller than the list, the top edge wins.
        const qreal shift = std::min(place.top(), std::max(place.bottom() - parent->height(), 0.0));
        if (shift != 0)
            parent->setProperty("contentY", parent->property("contentY").toReal() + shift);
    }
    // Measured only now, because the scrolling above has moved the item.
    return sceneRect(item).center().toPoint();
}

App &App::type(const QString &text)
{
    // Going by whole code points keeps a character outside the basic plane, such as an emoji, in
    // one key event instead of two halves.
    for (const char32_t character : text.toUcs4()) {
        if (character == U'\n')
            QTest::keyClick(&window(), Qt::Key_Return);
        else
            QTest::sendKeyEvent(QTest::Click, &window(), Qt::Key_unknown, QString::fromUcs4(&character, 1),
                                {});
    }
    return pause();
}

App &App::fill(const QString &field, const QString &text)
{
    tap(field);
    QTest::keySequence(&window(), QKeySequence::SelectAll);
    QTest::keyClick(&window(), Qt::Key_Backspace);
    return type(text);
}

App &App::back()
{
    QTest::keyClick(&window(), Qt::Key_Escape);
    return pause();
}

App &App::turn(const QString &wheel, const QString &entry)
{
    if (const QQuickItem *item = require(wheel)) {
        // One notch is one entry: from value 5 to the entry at index 2 it takes 3 notches, a
        // positive delta of 360, and a later entry gives a negative one.
        const int notches =
            item->property("value").toInt() - int(item->property("labels").toStringList().indexOf(entry));
        const QPointF centre = within(window(), sceneRect(*item).center().toPoint());
        QWheelEvent event(centre, window().mapToGlobal(centre), {},
                          {0, notches * QWheelEvent::DefaultDeltasPerStep}, Qt::NoButton, {},
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&window(), &event);
    }
    return pause();
}

App &App::drag(const QQuickItem &item, QPoint distance, bool flick)
{
    constexpr int steps = 12;
    const QPoint from = sceneRect(item).center().toPoint();
    point(QEventPoint::Pressed, from);
    for (int step = 1; step <= steps; ++step) {
        wait(DRAG_STEP_MS);
        // Multiplying before dividing keeps rounding from adding up: for a distance of 100, step 1
        // lies at 8 and step 12 at exactly 100.
        point(QEventPoint::Updated, from + distance * step / steps);
    }
    // Resting for 300 ms lets the speed die away before the release, while a flick lets go at the
    // pace of its moves.
    wait(flick ? DRAG_STEP_MS : 300);
    point(QEventPoint::Released, from + distance);
    return pause();
}

QString App::screen() const
{
    const AbstractView *view = navigator().activeView();
    return view ? view->destination().viewClass : QString();
}

QStringList App::texts() const
{
    QStringList found;
    for (const QQuickItem *item : items()) {
        // For input fields this is the content and not the label, unlike in textOf().
        if (item->inherits("QQuickText") || item->inherits("QQuickTextInput")
            || item->inherits("QQuickTextEdit"))
            found.append(item->property("text").toString());
    }
    found.removeAll("");
    return found;
}

QStringList App::rows() const
{
    return rowTitles(items(), false);
}

QStringList App::selectedRows() const
{
    return rowTitles(items(), true);
}

QString App::wheelEntry(const QString &wheel) const
{
    const QQuickItem *item = control(wheel);
    // Relies on the list being the wheel's first child item. The entry is read from the list
    // itself, not worked out from the wheel's value.
    const QQuickItem *list = item ? item->childItems().first() : nullptr;
    return list ? textOf(list->property("currentItem").value<QQuickItem *>()) : QString();
}

bool App::canTap(const QString &text) const
{
    const QQuickItem *item = control(text);
    // A disabled control is found but cannot be tapped, so require() fails for it as for a missing
    // one.
    return item && item->isEnabled();
}

QList<QQuickItem *> App::items() const
{
    QList<QQuickItem *> found;
    QQuickItem *topmost = popup();
    collectVisible(topmost ? topmost : window().contentItem(), found);
    return found;
}

bool App::isControl(const QQuickItem *item)
{
    return item->inherits("QQuickAbstractButton") || item->property("label").isValid();
}

QQuickItem *App::control(const QString &text) const
{
    const auto all = items();
    // If several controls bear the same text, the first in tree order is taken.
    const auto found =
        std::ranges::find_if(all, [&](QQuickItem *item) { return isControl(item) && textOf(item) == text; });
    return found == all.end() ? nullptr : *found;
}

QQuickItem *App::popup() const
{
    QQuickItem *topmost = nullptr;
    for (const QQuickItem *layer : window().contentItem()->childItems()) {
        for (QQuickItem *item : layer->childItems()) {
            // With equal z the later item wins, as Qt Quick draws later siblings on top.
            if (item->inherits("QQuickPopupItem") && item->isVisible()
                && (!topmost || item->z() >= topmost->z()))
                topmost = item;
        }
    }
    return topmost;
}

QQuickItem *App::named(const QString &objectName) const
{
    const auto all = items();
    const auto found = std::ranges::find(all, objectName, &QObject::objectName);
    return found == all.end() ? nullptr : *found;
}

std::shared_ptr<Zorvel> App::storedPet(const QString &name) const
{
    const SharedList<Zorvel> all = get<DataContext>().loadZorvels().value();
    const auto found = std::ranges::find(all, name, &Zorvel::name);
    return found == all.end() ? nullptr : *found;
}

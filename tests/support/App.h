#pragma once

#include "Tobrelle.h"
#include "platform/navigation/Navigator.h"
#include "support/Core.h"
#include "support/FakeTime.h"

#include <QTest>

/// The running app in a user's hands: real taps and keys on the real screens, found by what they say.
/// After each step the user waits for rest, unless in a hurry. A step that cannot be taken fails the
/// test, as does any warning, and the steps after it are skipped.
class App
{
public:
    explicit App(Phone &phone, QSize size = {390, 844});

    /// Ends the app and starts it again on the same phone.
    App &restart();

    /// Taps and drags are a finger's, or from now on a mouse's.
    App &useMouse(bool mouse);
    /// Until the next settle(), each step is followed by so short a pause, whatever is still moving.
    App &hurry(int milliseconds);

    /// Scrolls to the button, row or field with that text and taps it.
    App &tap(const QString &text);
    App &tap(const QQuickItem &item);
    App &tap(QPoint place);
    /// Scrolls the item into view, and gives its middle.
    static QPoint reach(const QQuickItem &item);
    App &type(const QString &text);
    /// Taps the field and replaces what it holds.
    App &fill(const QString &field, const QString &text);
    App &back();
    /// Turns the spinner list to the entry, with the mouse wheel.
    App &turn(const QString &wheel, const QString &entry);
    /// A slow drag from the middle of the item, or a flick when it is let go while still moving.
    App &drag(const QQuickItem &item, QPoint distance, bool flick = false);
    /// Lets that time pass, and has the window laid out and drawn.
    App &wait(int milliseconds);
    /// Waits until everything is at rest, and too long for the next tap to make a double tap.
    App &settle();

    /// The name of the active screen.
    QString screen() const;
    /// Everything that is written on the topmost pop-up, or else on the screen.
    QStringList texts() const;
    bool shows(const QString &text) const { return texts().contains(text); }
    /// The titles of the rows of all lists, from top to bottom, and of those that are selected.
    QStringList rows() const;
    QStringList selectedRows() const;
    /// The entry that a spinner list has come to rest on.
    QString wheelEntry(const QString &wheel) const;
    bool canTap(const QString &text) const;

    /// The visible items that the user can reach: those of the topmost pop-up, if there is one.
    QList<QQuickItem *> items() const;
    /// A button, a field or a spinner list.
    static bool isControl(const QQuickItem *item);
    QQuickItem *control(const QString &text) const;
    QQuickItem *popup() const;
    QQuickItem *named(const QString &objectName) const;

    QQuickWindow &window() const { return *m_tobrelle->window(); }
    Navigator &navigator() const { return *window().findChild<Navigator *>(); }
    template <class T>
    T &get() const
    {
        return *m_tobrelle->objectContext()->find<T>();
    }
    /// As another reader of the file finds it.
    std::shared_ptr<Zorvel> storedPet(const QString &name) const;

private:
    QQuickItem *require(const QString &text);
    void point(QEventPoint::State state, QPoint place);
    App &pause();

    Phone &m_phone;
    QSize m_size;
    bool m_mouse = false;
    std::optional<int> m_pause;
    FakeTime m_time;
    std::optional<Tobrelle> m_tobrelle;
};

inline QRectF sceneRect(const QQuickItem &item)
{
    return item.mapRectToScene(item.boundingRect());
}

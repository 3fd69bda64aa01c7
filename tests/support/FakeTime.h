#pragma once

#include <QAnimationDriver>
#include <QCoreApplication>
#include <QPointerEvent>
#include <QVariantAnimation>

/// The time of all animations and of all taps and drags. It stands still until it is made to pass, so a
/// test can act at any moment of a movement, with the same outcome on a fast and on a slow machine.
class FakeTime : public QAnimationDriver
{
public:
    FakeTime()
    {
        install();
        // Between two animations Qt would go back to the real time.
        m_endless.setLoopCount(-1);
        m_endless.start();
        QCoreApplication::processEvents();
    }

    /// Has to be repeated once the app has started, to get at the events before the app does.
    void stampEvents() { qApp->installEventFilter(this); }

    void pass(int milliseconds)
    {
        m_elapsed += milliseconds;
        s_stamp += milliseconds;
        advance();
    }

    qint64 elapsed() const override { return m_elapsed; }

private:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A list's press delay is a real timer, which would run out or not by the machine's speed.
        if (event->type() == QEvent::Timer && watched->inherits("QQuickFlickable"))
            return true;
        if (!event->isPointerEvent() || !watched->isWindowType())
            return false;

        // Qt works out a finger's speed from its last two stamps, and has just put in a real one.
        // A mouse's speed comes from the delays given to QTest, which are no real time either.
        auto &pointer = static_cast<QPointerEvent &>(*event);
        if (!pointer.isSinglePointEvent()) {
            pointer.setTimestamp(std::exchange(m_lastStamp, s_stamp));
            pointer.setTimestamp(s_stamp);
        }
        pointer.QInputEvent::setTimestamp(s_stamp);
        return false;
    }

    // Ahead of any real stamp and never set back, since Qt passes over those that are not its latest.
    static inline quint64 s_stamp = 1'000'000'000;
    quint64 m_lastStamp = s_stamp;
    qint64 m_elapsed = 0;
    QVariantAnimation m_endless;
};

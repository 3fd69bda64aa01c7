#include "platform/controls/DoubleTap.h"

#include <QCoreApplication>
#include <QPointerEvent>

namespace {
constexpr quint64 LONGEST_GAP_MS = 300;
}

void DoubleTap::watch()
{
    // Not on the window, where an open pop-up would take the events first.
    qApp->installEventFilter(this);
}

bool DoubleTap::eventFilter(QObject *watched, QEvent *event)
{
    // A press that a list has held back comes a second time, but not from the system.
    if (!event->isPointerEvent() || !event->spontaneous() || !watched->isWindowType())
        return false;

    const auto &pointer = static_cast<const QPointerEvent &>(*event);
    if (pointer.isBeginEvent()) {
        change(m_second, m_lastRelease && pointer.timestamp() - *m_lastRelease <= LONGEST_GAP_MS,
               &DoubleTap::secondChanged);
    } else if (pointer.isEndEvent()) {
        m_lastRelease = pointer.timestamp();
    }
    return false;
}

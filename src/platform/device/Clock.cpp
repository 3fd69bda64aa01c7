/*
 * Reads the time through one process-wide pointer. Each Scope restores the clock it replaced, so
 * nested scopes must end in reverse order.
 */
#include "platform/device/Clock.h"

namespace {
const Clock systemClock;
const Clock *currentClock = &systemClock;
} // namespace

Clock::Scope::Scope(const Clock &clock) : m_previous(std::exchange(currentClock, &clock)) {}

Clock::Scope::~Scope()
{
    currentClock = m_previous;
}

Moment Clock::now()
{
    return currentClock->read();
}

Moment Clock::read() const
{
    const QDateTime now = QDateTime::currentDateTime();
    return {now.date(), now.time()};
}

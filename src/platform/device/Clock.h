#pragma once

#include "platform/Moment.h"

/// The device's clock. Records read the time in their computed fields, far from anyone who could
/// hand them a clock, so one clock is current for the whole process.
class Clock
{
public:
    /// Makes a clock the current one for as long as the scope lives.
    class Scope
    {
    public:
        explicit Scope(const Clock &clock);
        ~Scope();
        Q_DISABLE_COPY_MOVE(Scope)

    private:
        const Clock *m_previous;
    };

    virtual ~Clock() = default;

    static Moment now();

protected:
    virtual Moment read() const;
};

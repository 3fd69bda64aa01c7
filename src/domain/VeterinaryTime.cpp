/*
 * Sets up an opening interval and copies it along with the veterinarian it refers to.
 */
#include "domain/VeterinaryTime.h"

#include "domain/Veterinary.h"
#include "platform/device/Clock.h"

// The clock is read once and the end takes its value from the start, so both are equal. This
// relies on m_timeFrom being declared before m_timeTo.
VeterinaryTime::VeterinaryTime() : m_timeFrom(Clock::now()), m_timeTo(m_timeFrom) {}

Veterinary *VeterinaryTime::veterinary() const
{
    return m_veterinary;
}

void VeterinaryTime::setVeterinary(Veterinary *veterinary)
{
    change(m_veterinary, veterinary, &VeterinaryTime::veterinaryChanged);
}

void VeterinaryTime::copyWith(Copier &copier) const
{
    const auto copy = copier.startCopyOf(this);
    copy->m_weekDay = m_weekDay;
    copy->m_timeFrom = m_timeFrom;
    copy->m_timeTo = m_timeTo;
    // Copying the veterinarian leads back to this interval, which is already registered by then,
    // so the recursion ends.
    copy->m_veterinary = copier.copyOf(veterinary()).get();
}

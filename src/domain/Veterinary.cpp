/*
 * Attaches opening times to their veterinarian and copies both together, registering the copy
 * first because the times refer back to it.
 */
#include "domain/Veterinary.h"

void Veterinary::setTimes(SharedList<VeterinaryTime> times)
{
    for (const auto &time : times)
        time->setVeterinary(this);
    m_times.assign(std::move(times));
}

void Veterinary::copyWith(Copier &copier) const
{
    const auto copy = copier.startCopyOf(this);
    copy->m_texts = m_texts;
    copy->setTimes(copier.copyOf(m_times.items()));
}

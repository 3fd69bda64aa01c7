/*
 * Returns one copy per original, made on first request; copyWith must register it through
 * startCopyOf, or at() throws.
 */
#include "domain/Record.h"

std::shared_ptr<Record> Record::Copier::copyOfRecord(const Record *original)
{
    if (!original)
        return nullptr;
    if (!m_copies.contains(original))
        original->copyWith(*this);
    return m_copies.at(original);
}

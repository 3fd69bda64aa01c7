/*
 * Holds what the kinds of intervention share: two dates, a catalogue entry with its key,
 * reminders, and the Italian texts built from them. Whether an intervention is done rests on the
 * execution date alone, and the overdue state, the status text and the list order follow from
 * that. The entry and its key are stored apart, so the key can still name an intervention whose
 * entry is absent. For a copy, the derived class registers the new object first and copyFieldsTo
 * then fills it.
 */
#include "domain/BaseMedicalApplication.h"

#include "domain/Texts.h"
#include "domain/Zorvel.h"
#include "platform/device/Clock.h"

BaseMedicalApplication::BaseMedicalApplication(BaseType *type, Moment dateExpected, Moment dateExecuted,
                                               SharedList<Alarm> reminders)
    : m_dateExpected(dateExpected), m_dateExecuted(dateExecuted)
{
    setReminders(std::move(reminders));
    setEntryAndKey(type);
}

bool BaseMedicalApplication::listedBefore(const BaseMedicalApplication &a, const BaseMedicalApplication &b)
{
    // The greater rank goes first. An open intervention without a date ranks (true, true, none),
    // an open one (true, false, 10 June) and a done one (false, false, 5 June), so they are listed
    // in that order. Equal ranks give false both ways, as a sort requires.
    const auto rank = [](const BaseMedicalApplication &intervention) {
        const Moment date = intervention.isDone() ? intervention.m_dateExecuted : intervention.m_dateExpected;
        return std::tuple(!intervention.isDone(), !date, date);
    };
    return rank(a) > rank(b);
}

Zorvel *BaseMedicalApplication::zorvel() const
{
    return m_zorvel;
}

void BaseMedicalApplication::setZorvel(Zorvel *zorvel)
{
    change(m_zorvel, zorvel, &Self::zorvelChanged);
}

void BaseMedicalApplication::setReminders(SharedList<Alarm> reminders)
{
    // The back references are set before the list is announced, so listeners to remindersChanged
    // find them in place.
    for (const auto &reminder : reminders)
        reminder->setBaseMedicalApplication(this);
    change(m_reminders, std::move(reminders), &Self::remindersChanged);
}

// An entry made from the key is new on every call and is not kept, so entry() stays null.
std::shared_ptr<BaseType> BaseMedicalApplication::typeBase() const
{
    // When the stored entry was unreadable, its identifier still says what was given.
    if (!m_entry && !m_entryKey.isEmpty())
        return std::make_shared<BaseType>(m_entryKey, m_entryKey);
    return m_entry;
}

QString BaseMedicalApplication::shortDateExpected() const
{
    return Texts::shortDate(m_dateExpected);
}

QString BaseMedicalApplication::shortDateExecuted() const
{
    return Texts::shortDate(m_dateExecuted);
}

bool BaseMedicalApplication::isExpired() const
{
    return isExpiredAt(Clock::now());
}

QString BaseMedicalApplication::isDoneLabel() const
{
    if (isExpired())
        return "NON effettuato (previsto il " + shortDateExpected() + ")";
    if (isDone())
        return "Effettuato il " + shortDateExecuted();
    return "Da effettuare il " + shortDateExpected();
}

QString BaseMedicalApplication::label() const
{
    const auto type = typeBase();
    return Texts::orNotAvailable(type ? type->label() : QString());
}

QString BaseMedicalApplication::message() const
{
    const auto type = typeBase();
    return isDoneLabel() + u'\n' + (type ? type->description() : QString());
}

void BaseMedicalApplication::setEntryAndKey(BaseType *entry)
{
    // Passing the entry already held, null included, leaves the key alone. A key that was set
    // without its entry thus survives a null entry.
    if (entry == m_entry.get())
        return;
    setEntry(entry);
    setEntryKey(entry ? entry->id() : QString());
}

void BaseMedicalApplication::copyFieldsTo(BaseMedicalApplication &copy, Copier &copier) const
{
    copy.m_dateExpected = m_dateExpected;
    copy.m_dateExecuted = m_dateExecuted;
    copy.m_executed = m_executed;
    copy.m_alreadyNotified = m_alreadyNotified;
    copy.m_notes = m_notes;
    copy.m_entry = m_entry;
    copy.m_entryKey = m_entryKey;
    // The new object keeps only a weak reference here; the copier owns the copied record, which is
    // why a clone has to hold on to the copier.
    copy.m_zorvel = copier.copyOf(zorvel()).get();
    copy.setReminders(copier.copyOf(m_reminders));
}

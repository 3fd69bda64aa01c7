/*
 * Keeps one selected veterinarian and one selected opening time, has the data context load, store
 * and delete them, and turns them into text. Values are edited in place, so undoing takes two
 * forms: a veterinarian is reread from the store, a time gets back the values cloned when it was
 * selected. editVeterinaryTime() sets the time, its clone and its owner together.
 */
#include "views/veterinary/presentation/VeterinaryPM.h"

#include "domain/Texts.h"

bool VeterinaryPM::init()
{
    load();
    return m_veterinariesList.isAvailable();
}

void VeterinaryPM::load()
{
    m_veterinariesList.assignLoaded(m_dataContext->loadVeterinaries());
}

void VeterinaryPM::setSelectedVeterinary(Veterinary *veterinary)
{
    change(m_selectedVeterinary, share(veterinary), &VeterinaryPM::selectedVeterinaryChanged);
}

void VeterinaryPM::selectAsStored(const Veterinary *veterinary)
{
    // An empty optional and a null record both end as no selection. The local pointer owns the
    // reread object until the setter has its own share.
    const auto stored = veterinary ? m_dataContext->reloadVeterinary(*veterinary).value_or(nullptr) : nullptr;
    setSelectedVeterinary(stored.get());
}

void VeterinaryPM::createNewVeterinary()
{
    setSelectedVeterinary(std::make_shared<Veterinary>().get());
}

void VeterinaryPM::saveVeterinary()
{
    // Left in the selection, refused values would look saved and slip into the next store.
    if (m_selectedVeterinary && !m_dataContext->saveVeterinary(*m_selectedVeterinary))
        cancelEditVeterinary();
}

void VeterinaryPM::deleteSelectedVeterinary()
{
    if (m_selectedVeterinary)
        m_dataContext->deleteVeterinary(*m_selectedVeterinary);
    // Both steps run even when the deletion is refused.
    load();
    reset();
}

void VeterinaryPM::reset()
{
    setSelectedVeterinary(nullptr);
    editVeterinaryTime(nullptr);
}

void VeterinaryPM::createNewVeterinaryTime()
{
    if (!m_selectedVeterinary)
        return;
    const auto time = std::make_shared<VeterinaryTime>();
    time->setVeterinary(selectedVeterinary());
    editVeterinaryTime(time.get());
}

void VeterinaryPM::editVeterinaryTime(VeterinaryTime *time)
{
    m_timeBeforeEdit = time ? time->clone() : nullptr;
    // Keeps the veterinarian alive for the time even after a reread puts another object in the
    // selection.
    m_selectedTimeOwner = share(time ? time->veterinary() : nullptr);
    change(m_selectedTime, share(time), &VeterinaryPM::selectedVeterinaryTimeChanged);
}

void VeterinaryPM::saveVeterinaryTime()
{
    if (!m_selectedTime)
        return;
    // After a successful save the clone moves on, so a later cancel goes back to the stored
    // values.
    if (m_dataContext->saveVeterinaryTime(*m_selectedTime))
        m_timeBeforeEdit = m_selectedTime->clone();
    // Rereading brings a new time into the list; after a refusal it brings back the stored values.
    selectAsStored(selectedVeterinary());
}

void VeterinaryPM::cancelEditVeterinaryTime()
{
    // The clone exists whenever a time is selected, as editVeterinaryTime() sets both.
    if (m_selectedTime) {
        m_selectedTime->setWeekDay(m_timeBeforeEdit->weekDay());
        m_selectedTime->setTimeFrom(m_timeBeforeEdit->timeFrom());
        m_selectedTime->setTimeTo(m_timeBeforeEdit->timeTo());
    }
    editVeterinaryTime(nullptr);
}

bool VeterinaryPM::deleteVeterinaryTime(const VeterinaryTime &time)
{
    const bool removed = m_dataContext->deleteVeterinaryTime(time);
    editVeterinaryTime(nullptr);
    return removed;
}

QStringList VeterinaryPM::weekdayNames()
{
    // The position is the weekday's number, 0 for all working days and 1 to 7 for Monday to
    // Sunday, so the order must stay.
    return {"Tutti i giorni feriali",
            "Lunedì",
            "Martedì",
            "Mercoledì",
            "Giovedì",
            "Venerdì",
            "Sabato",
            "Domenica"};
}

QString VeterinaryPM::weekdayName(const VeterinaryTime &time)
{
    // value() gives an empty text outside 0 to 7, so weekday 9 reads as "N.D.".
    return Texts::orNotAvailable(weekdayNames().value(time.weekDay()));
}

QString VeterinaryPM::msgGeneral(const Veterinary &veterinary) const
{
    return veterinary.fullNameWithTitle();
}

QString VeterinaryPM::msgAddress(const Veterinary &veterinary) const
{
    return veterinary.address() + u'\n' + veterinary.city() + u'\n' + veterinary.cap();
}

QString VeterinaryPM::msgContacts(const Veterinary &veterinary) const
{
    return veterinary.tel() + u'\n' + veterinary.email() + u'\n' + veterinary.web();
}

QString VeterinaryPM::msgEmergencies(const Veterinary &veterinary) const
{
    return veterinary.emergencies();
}

QString VeterinaryPM::msgTimes(const Veterinary &veterinary) const
{
    QString text;
    for (const auto &time : veterinary.times()) {
        text += QString("%1 %2 - %3\n")
                    .arg(weekdayName(*time), m_timeFormat.format(time->timeFrom()),
                         m_timeFormat.format(time->timeTo()));
    }
    return text;
}

QString VeterinaryPM::formatVeterinaryTime(const VeterinaryTime &time) const
{
    return QString("%1 Dalle: %2 Alle: %3")
        .arg(weekdayName(time), m_timeFormat.format(time.timeFrom()), m_timeFormat.format(time.timeTo()));
}

/*
 * Passes the form's edits straight to the pet and merges the pet's change signals into one.
 * Without a pet, writes are dropped and reads give defaults.
 */
#include "views/pet/presentation/PetFields.h"

#include "domain/Texts.h"

void PetFields::setPet(Zorvel *pet)
{
    // Otherwise the former pet would go on raising changed() here.
    if (m_pet)
        m_pet->disconnect(this);
    m_pet = pet;
    if (pet) {
        for (const auto signal : {&Zorvel::nameChanged, &Zorvel::birthDateChanged, &Zorvel::sexChanged})
            connect(pet, signal, this, &PetFields::changed);
    }
    emit petChanged();
    emit changed();
}

void PetFields::setBirthDate(const Moment &date)
{
    if (m_pet)
        m_pet->setBirthDate(date);
}

QString PetFields::birthDateLabel() const
{
    return Texts::orNotAvailable(m_dtf.format(birthDate()));
}

QStringList PetFields::sexLabels()
{
    QStringList labels;
    for (const SexEnum *sex : SexEnum::listEnum)
        labels.append(sex->label);
    return labels;
}

int PetFields::sexIndex() const
{
    const auto &all = SexEnum::listEnum;
    // Compares addresses, so sex() must refer to a listed object; the second entry gives 1.
    return m_pet ? int(std::ranges::find(all, &m_pet->sex()) - all.begin()) : 0;
}

void PetFields::setSexIndex(int index)
{
    if (m_pet)
        m_pet->setSex(*SexEnum::listEnum.at(index));
}

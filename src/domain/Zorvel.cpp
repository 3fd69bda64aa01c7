/*
 * Manages a pet's data: its photo, its veterinarian, its three lists of interventions and the
 * Italian summary texts. Photos enter as images but are kept as PNG bytes, which icon() prefers
 * over the picture of the species. A copy shares the species entry but gets its own veterinarian
 * and interventions.
 */
#include "domain/Zorvel.h"

#include "domain/Texts.h"

#include <QBuffer>

Zorvel::Zorvel(const QImage &photo, QString name, PetType *petType, Moment birthDate, QString chipNumber)
    : m_proxyPetType(share(petType)), m_name(std::move(name)), m_birthDate(birthDate),
      m_chipNumber(std::move(chipNumber))
{
    setPhoto(photo);
}

void Zorvel::setPhoto(const QImage &photo)
{
    // A null image, like one that cannot be encoded, leaves the current photo in place; it does
    // not clear it.
    if (photo.isNull())
        return;
    QBuffer png;
    if (png.open(QIODevice::WriteOnly) && photo.save(&png, "PNG"))
        setPhotoByteArray(png.data());
}

void Zorvel::setVeterinary(Veterinary *veterinary)
{
    // The plain pointer becomes a share, so the veterinarian stays alive as long as this record
    // refers to it.
    change(m_veterinary, share(veterinary), &Zorvel::veterinaryChanged);
}

void Zorvel::setDistinguishingMarks(const QString &marks)
{
    change(m_marks, marks, &Zorvel::distinguishingMarksChanged);
}

SharedList<BaseMedicalApplication> Zorvel::interventions() const
{
    // The result is a new list grouped by kind, not sorted by date. Changing it leaves the three
    // lists alone, but the interventions in it are the same objects.
    SharedList<BaseMedicalApplication> all(m_vaccinations.begin(), m_vaccinations.end());
    all.insert(all.end(), m_pesticides.begin(), m_pesticides.end());
    all.insert(all.end(), m_treatments.begin(), m_treatments.end());
    return all;
}

QVariant Zorvel::icon() const
{
    if (!m_photo.isEmpty())
        return m_photo;
    if (const QUrl picture = m_proxyPetType ? m_proxyPetType->defaultIcon() : QUrl(); !picture.isEmpty())
        return picture;
    // An invalid QVariant tells the caller that there is neither a photo nor a species picture.
    return {};
}

QString Zorvel::shortDate() const
{
    return Texts::shortDate(m_birthDate);
}

QString Zorvel::message() const
{
    // A missing chip number stays blank here, while fullMessage() writes N.D. for it.
    return summary(m_chipNumber);
}

QString Zorvel::fullMessage() const
{
    return summary(Texts::orNotAvailable(m_chipNumber));
}

QString Zorvel::summary(const QString &chipNumber) const
{
    const QString species = Texts::orNotAvailable(m_proxyPetType ? m_proxyPetType->label() : QString());
    // All four texts go into a single arg() call, so a "%1" typed into a chip number is not taken
    // for a placeholder.
    return QString("Specie: %1\nData di nascita: %2\nSesso: %3\nNumerochip: %4")
        .arg(species, shortDate(), m_sex->label, chipNumber);
}

void Zorvel::copyWith(Copier &copier) const
{
    // Registered before anything else is copied, because the interventions refer back to this
    // record and must find the copy already there.
    const auto copy = copier.startCopyOf(this);
    copy->m_proxyPetType = m_proxyPetType;
    copy->m_photo = m_photo;
    copy->m_name = m_name;
    copy->m_birthDate = m_birthDate;
    copy->m_marks = m_marks;
    copy->m_chipNumber = m_chipNumber;
    copy->m_medicalRecord = m_medicalRecord;
    copy->m_notes = m_notes;
    copy->m_sex = m_sex;
    copy->m_veterinary = copier.copyOf(veterinary());
    copy->setVaccinations(copier.copyOf(m_vaccinations.items()));
    copy->setPesticides(copier.copyOf(m_pesticides.items()));
    copy->setTreatments(copier.copyOf(m_treatments.items()));
}

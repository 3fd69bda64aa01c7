/*
 * Holds one pet's data as an observable record that QML can read and edit. The simple setters pass
 * the member, the new value and the matching signal to change(), so a new field needs all three.
 * Species and veterinarian are held through shared pointers, sex points at a static constant, and
 * the three intervention lists belong to the pet itself. Replacing a whole list goes through
 * adopt(), which ties the elements to this pet, while interventions() gives one combined view for
 * callers that treat the three kinds alike.
 */
#pragma once

#include "domain/Interventions.h"
#include "domain/Veterinary.h"
#include "domain/catalogue/PetType.h"
#include "domain/catalogue/SexEnum.h"

#include <QImage>

/// A pet, with its interventions. Its veterinarian is shared with other pets.
class Zorvel : public Record
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Records come from the presentation models.")
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(PetType *petType READ petType NOTIFY petTypeChanged)
    Q_PROPERTY(Moment birthDate READ birthDate WRITE setBirthDate NOTIFY birthDateChanged)
    Q_PROPERTY(QString distinguishingMarks READ distinguishingMarks WRITE setDistinguishingMarks NOTIFY
                   distinguishingMarksChanged)
    Q_PROPERTY(QString chipNumber READ chipNumber WRITE setChipNumber NOTIFY chipNumberChanged)
    Q_PROPERTY(QString medicalRecord READ medicalRecord WRITE setMedicalRecord NOTIFY medicalRecordChanged)
    Q_PROPERTY(QVariant icon READ icon NOTIFY photoByteArrayChanged)
    Q_PROPERTY(QString fullMessage READ fullMessage CONSTANT)

public:
    // Every argument has a default, so an empty pet needs none. Being explicit, it also keeps a
    // lone QImage from turning into a pet unnoticed.
    explicit Zorvel(const QImage &photo = {}, QString name = {}, PetType *petType = nullptr,
                    Moment birthDate = {}, QString chipNumber = {});

    std::shared_ptr<Zorvel> clone() const { return deepCopy(this); }

    // Null while no species is set. The pointer does not own the entry: once another species is
    // set, a pointer fetched earlier is valid only if something else still holds that entry.
    PetType *proxyPetType() const { return m_proxyPetType.get(); }
    void setProxyPetType(PetType *type) { change(m_proxyPetType, share(type), &Zorvel::petTypeChanged); }
    PetType *petType() const { return proxyPetType(); }
    void setPetType(PetType *type) { setProxyPetType(type); }

    /// The photo as a PNG image.
    QByteArray photoByteArray() const { return m_photo; }
    void setPhotoByteArray(const QByteArray &png) { change(m_photo, png, &Zorvel::photoByteArrayChanged); }
    /// A null image leaves the photo as it is.
    Q_INVOKABLE void setPhoto(const QImage &photo);

    QString name() const { return m_name; }
    void setName(const QString &name) { change(m_name, name, &Zorvel::nameChanged); }

    Moment birthDate() const { return m_birthDate; }
    void setBirthDate(const Moment &date) { change(m_birthDate, date, &Zorvel::birthDateChanged); }

    // Null for a pet without a veterinarian. The caller gets no ownership, so the pointer must not
    // be kept beyond the life of the shared record.
    Veterinary *veterinary() const { return m_veterinary.get(); }
    void setVeterinary(Veterinary *veterinary);

    QString distinguishingMarks() const { return m_marks; }
    void setDistinguishingMarks(const QString &marks);

    QString chipNumber() const { return m_chipNumber; }
    void setChipNumber(const QString &number) { change(m_chipNumber, number, &Zorvel::chipNumberChanged); }

    QString medicalRecord() const { return m_medicalRecord; }
    void setMedicalRecord(const QString &text)
    {
        change(m_medicalRecord, text, &Zorvel::medicalRecordChanged);
    }

    QString notes() const { return m_notes; }
    void setNotes(const QString &notes) { change(m_notes, notes, &Zorvel::notesChanged); }

    /// Always one of the three shared constants.
    const SexEnum &sex() const { return *m_sex; }
    // absoluteValue() looks the argument up by its identifier, so the address stored is that of a
    // static constant and not of the caller's object. A temporary copy with id "M" ends up as
    // &SexEnum::male, and one with an unlisted id as &SexEnum::unknown.
    void setSex(const SexEnum &sex) { change(m_sex, &sex.absoluteValue(), &Zorvel::sexChanged); }
    QString sexTypeId() const { return m_sex->id; }
    void setSexTypeId(const QString &id) { setSex(SexEnum::getById(id)); }

    // Assigning a whole list points each element back at this pet; appending to one does not.
    ObservableList<Vaccine> &vaccinations() { return m_vaccinations; }
    void setVaccinations(SharedList<Vaccine> list) { adopt(m_vaccinations, std::move(list)); }
    ObservableList<Pesticide> &pesticides() { return m_pesticides; }
    void setPesticides(SharedList<Pesticide> list) { adopt(m_pesticides, std::move(list)); }
    ObservableList<Treatment> &treatments() { return m_treatments; }
    void setTreatments(SharedList<Treatment> list) { adopt(m_treatments, std::move(list)); }

    /// The vaccinations, then the antiparasitic treatments, then the other treatments.
    SharedList<BaseMedicalApplication> interventions() const;

    /// The bytes of the photo, else the address of the species' picture, else nothing.
    QVariant icon() const;
    QString shortDate() const;
    QString message() const;
    /// As message(), with "N.D." for a missing chip number.
    QString fullMessage() const;

signals:
    void petTypeChanged();
    // Also the NOTIFY signal of the icon property, so QML reads the icon again when the photo
    // changes.
    void photoByteArrayChanged();
    void nameChanged();
    void birthDateChanged();
    void veterinaryChanged();
    void distinguishingMarksChanged();
    void chipNumberChanged();
    void medicalRecordChanged();
    void notesChanged();
    void sexChanged();

private:
    // Elements must not be null, as each is dereferenced. The back pointers are set before
    // assign(), because the move leaves `elements` with no contents to rely on.
    template <class T>
    void adopt(ObservableList<T> &list, SharedList<T> elements)
    {
        for (const auto &element : elements)
            element->setZorvel(this);
        list.assign(std::move(elements));
    }

    void copyWith(Copier &copier) const override;
    // The chip number comes in as an argument, so a caller can pass a substitute text when the pet
    // has none.
    QString summary(const QString &chipNumber) const;

    std::shared_ptr<PetType> m_proxyPetType;
    QByteArray m_photo;
    QString m_name;
    Moment m_birthDate;
    std::shared_ptr<Veterinary> m_veterinary;
    QString m_marks;
    QString m_chipNumber;
    QString m_medicalRecord;
    QString m_notes;
    // Not owned. It starts at a constant rather than at null because sex() and sexTypeId()
    // dereference it without a check.
    const SexEnum *m_sex = &SexEnum::unknown;
    // The lists are members and die with the pet, so the references handed out by the accessors
    // must not outlive it.
    ObservableList<Vaccine> m_vaccinations{this};
    ObservableList<Pesticide> m_pesticides{this};
    ObservableList<Treatment> m_treatments{this};
};

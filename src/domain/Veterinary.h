/*
 * Keeps a veterinarian's contact texts and opening times, and builds the displayed name from them.
 * Setters report through signals shared by related fields, so one signal can stand for several
 * properties. The opening times live in a list that belongs to the record, and setTimes is the way
 * in that also links them back.
 */
#pragma once

#include "domain/VeterinaryTime.h"

/// A veterinarian of the directory, with the weekly opening times.
class Veterinary : public Record
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Records come from the presentation models.")
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY fullNameChanged)
    Q_PROPERTY(QString surname READ surname WRITE setSurname NOTIFY fullNameChanged)
    Q_PROPERTY(QString address READ address WRITE setAddress NOTIFY addressChanged)
    Q_PROPERTY(QString city READ city WRITE setCity NOTIFY addressChanged)
    Q_PROPERTY(QString cap READ cap WRITE setCap NOTIFY addressChanged)
    Q_PROPERTY(QString tel READ tel WRITE setTel NOTIFY contactsChanged)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY contactsChanged)
    Q_PROPERTY(QString web READ web WRITE setWeb NOTIFY contactsChanged)
    Q_PROPERTY(QString emergencies READ emergencies WRITE setEmergencies NOTIFY emergenciesChanged)
    Q_PROPERTY(QString fullNameWithTitle READ fullNameWithTitle NOTIFY fullNameChanged)

public:
    // The opening times are copied too, and their copies point at the new veterinarian.
    std::shared_ptr<Veterinary> clone() const { return deepCopy(this); }

    QString name() const { return m_texts.name; }
    // Shares its signal with the surname, since the full name with title is built from both and
    // has to be read again when either changes.
    void setName(const QString &name) { change(m_texts.name, name, &Veterinary::fullNameChanged); }

    QString surname() const { return m_texts.surname; }
    void setSurname(const QString &surname)
    {
        change(m_texts.surname, surname, &Veterinary::fullNameChanged);
    }

    QString address() const { return m_texts.address; }
    // Street, city and postal code announce themselves together, so a listener cannot tell from
    // the signal which of them changed.
    void setAddress(const QString &address) { change(m_texts.address, address, &Veterinary::addressChanged); }

    QString city() const { return m_texts.city; }
    void setCity(const QString &city) { change(m_texts.city, city, &Veterinary::addressChanged); }

    /// The postal code.
    QString cap() const { return m_texts.cap; }
    void setCap(const QString &cap) { change(m_texts.cap, cap, &Veterinary::addressChanged); }

    QString tel() const { return m_texts.tel; }
    // Telephone, email and web address share one signal in the same way.
    void setTel(const QString &tel) { change(m_texts.tel, tel, &Veterinary::contactsChanged); }

    QString email() const { return m_texts.email; }
    void setEmail(const QString &email) { change(m_texts.email, email, &Veterinary::contactsChanged); }

    QString web() const { return m_texts.web; }
    void setWeb(const QString &web) { change(m_texts.web, web, &Veterinary::contactsChanged); }

    QString emergencies() const { return m_texts.emergencies; }
    void setEmergencies(const QString &text)
    {
        change(m_texts.emergencies, text, &Veterinary::emergenciesChanged);
    }

    // Gives direct access for editing; an opening time added here needs setVeterinary called on it
    // if it is to know its veterinarian.
    ObservableList<VeterinaryTime> &times() { return m_times; }
    const ObservableList<VeterinaryTime> &times() const { return m_times; }
    /// Points each opening time back at this veterinarian, which appending to times() does not.
    void setTimes(SharedList<VeterinaryTime> times);

    // The space is always there, so a missing surname leaves it at the end and two missing names
    // leave it alone.
    QString fullName() const { return m_texts.name + u' ' + m_texts.surname; }
    QString fullNameWithTitle() const { return "Dr. " + fullName(); }

signals:
    void fullNameChanged();
    void addressChanged();
    void contactsChanged();
    void emergenciesChanged();

private:
    void copyWith(Copier &copier) const override;

    // Grouped so that copyWith can copy all the texts in one assignment; a text added here is
    // copied without further code.
    struct
    {
        QString name, surname, address, city, cap, tel, email, web, emergencies;
    } m_texts;
    // The list itself is never exchanged, only its contents, so a reference from times() stays
    // valid as long as the record lives.
    ObservableList<VeterinaryTime> m_times{this};
};

/*
 * Binds a form to one pet that it does not own, so each accessor copes with having none. Setters
 * write to the pet, whose own signals then bring about changed().
 */
#pragma once

#include "domain/Zorvel.h"
#include "platform/DateFormatter.h"

/// A pet's birth date and sex as the form shows and edits them.
class PetFields : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Zorvel *pet READ pet WRITE setPet NOTIFY petChanged)
    Q_PROPERTY(bool hasName READ hasName NOTIFY changed)
    Q_PROPERTY(Moment birthDate READ birthDate WRITE setBirthDate NOTIFY changed)
    Q_PROPERTY(QString birthDateLabel READ birthDateLabel NOTIFY changed)
    Q_PROPERTY(QStringList sexLabels READ sexLabels CONSTANT)
    Q_PROPERTY(int sexIndex READ sexIndex WRITE setSexIndex NOTIFY changed)

public:
    using QObject::QObject;

    Zorvel *pet() const { return m_pet; }
    void setPet(Zorvel *pet);

    /// Blanks count as a name.
    bool hasName() const { return m_pet && !m_pet->name().isEmpty(); }

    Moment birthDate() const { return m_pet ? m_pet->birthDate() : Moment(); }
    void setBirthDate(const Moment &date);
    QString birthDateLabel() const;

    static QStringList sexLabels();
    int sexIndex() const;
    // The index must be a valid position in sexLabels(), which follows the same order.
    void setSexIndex(int index);

signals:
    void petChanged();
    void changed();

private:
    const DateFormatter m_dtf{"dd MMMM yyyy"};
    // Turns null by itself when the pet is destroyed, but raises no signal then.
    QPointer<Zorvel> m_pet;
};

/*
 * Gives each kind of intervention its own entry class while the data stays in the common base. The
 * template supplies the kind, the typed access to the entry, and the copying, which creates the
 * concrete class and lets the base fill it. The concrete classes add accessors under their own
 * names that set the entry and its key separately, whereas setType sets both.
 */
#pragma once

#include "domain/BaseMedicalApplication.h"
#include "domain/catalogue/InterventionTypes.h"

/// What the three kinds of intervention have in common but for the class of their catalogue entry.
template <class Concrete, class EntryType, BaseMedicalApplication::Kind OwnKind>
class TypedIntervention : public BaseMedicalApplication
{
public:
    using Type = EntryType;
    static constexpr Kind KIND = OwnKind;

    // Every argument has a default because the copier creates its copies with no arguments.
    explicit TypedIntervention(Type *type = nullptr, Moment dateExpected = {}, Moment dateExecuted = {},
                               SharedList<Alarm> reminders = {})
        : BaseMedicalApplication(type, dateExpected, dateExecuted, std::move(reminders))
    {
    }

    std::shared_ptr<Concrete> clone() const { return deepCopy(static_cast<const Concrete *>(this)); }

    Kind kind() const final { return KIND; }

    // The cast holds because the constructor and the public setters accept only this entry class.
    Type *type() const { return static_cast<Type *>(entry()); }
    /// Sets the stored entry and the stored identifier.
    void setType(Type *type) { setEntryAndKey(type); }

private:
    void copyWith(Copier &copier) const final
    {
        // The copy is registered before its fields are copied, so a record that leads back here
        // gets this same copy.
        copyFieldsTo(*copier.startCopyOf(static_cast<const Concrete *>(this)), copier);
    }
};

/// A vaccination.
class Vaccine final : public TypedIntervention<Vaccine, VaccineType, BaseMedicalApplication::Kind::Vaccine>
{
public:
    using TypedIntervention::TypedIntervention;

    VaccineType *proxyVaccineType() const { return type(); }
    // Leaves the key as it is; setType changes both.
    void setProxyVaccineType(VaccineType *type) { setEntry(type); }
    QString vaccineTypeKey() const { return entryKey(); }
    void setVaccineTypeKey(const QString &key) { setEntryKey(key); }
};

/// An antiparasitic treatment.
class Pesticide final
    : public TypedIntervention<Pesticide, PesticideType, BaseMedicalApplication::Kind::Pesticide>
{
public:
    using TypedIntervention::TypedIntervention;

    PesticideType *proxyPesticideType() const { return type(); }
    void setProxyPesticideType(PesticideType *type) { setEntry(type); }
    QString pesticideTypeKey() const { return entryKey(); }
    void setPesticideTypeKey(const QString &key) { setEntryKey(key); }
};

/// Any other treatment. It is named by its notes.
class Treatment final
    : public TypedIntervention<Treatment, TreatmentType, BaseMedicalApplication::Kind::Treatment>
{
public:
    using TypedIntervention::TypedIntervention;

    TreatmentType *proxyTreatmentType() const { return type(); }
    void setProxyTreatmentType(TreatmentType *type) { setEntry(type); }
    QString treatmentTypeKey() const { return entryKey(); }
    void setTreatmentTypeKey(const QString &key) { setEntryKey(key); }

    // Ignores the stored entry and key, which remain available through the accessors above.
    std::shared_ptr<BaseType> typeBase() const override;
};

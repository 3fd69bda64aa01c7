#pragma once

#include "domain/Alarm.h"
#include "domain/catalogue/BaseType.h"

class Zorvel;

/// An intervention on a pet: a Vaccine, a Pesticide or a Treatment.
///
/// The computed texts announce no change, since they also depend on the time at which they are read.
class BaseMedicalApplication : public Record
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Records come from the presentation models.")
    Q_PROPERTY(QString notes READ notes NOTIFY notesChanged)
    Q_PROPERTY(QString label READ label CONSTANT)
    Q_PROPERTY(QString message READ message CONSTANT)
    Q_PROPERTY(bool isExpired READ isExpired CONSTANT)

public:
    enum class Kind { Vaccine, Pesticide, Treatment };
    static constexpr std::array KINDS{Kind::Vaccine, Kind::Pesticide, Kind::Treatment};

    /// The order of every list of interventions: those still to do come first, latest expected date
    /// first and no date before any; then the executed ones, latest first.
    static bool listedBefore(const BaseMedicalApplication &a, const BaseMedicalApplication &b);

    virtual Kind kind() const = 0;

    Zorvel *zorvel() const;
    void setZorvel(Zorvel *zorvel);

    Moment dateExpected() const { return m_dateExpected; }
    void setDateExpected(const Moment &date) { change(m_dateExpected, date, &Self::dateExpectedChanged); }

    Moment dateExecuted() const { return m_dateExecuted; }
    void setDateExecuted(const Moment &date) { change(m_dateExecuted, date, &Self::dateExecutedChanged); }

    /// Part of the file format only; whether the intervention was done is isDone().
    bool executed() const { return m_executed; }
    void setExecuted(bool executed) { change(m_executed, executed, &Self::executedChanged); }

    QString notes() const { return m_notes; }
    void setNotes(const QString &notes) { change(m_notes, notes, &Self::notesChanged); }

    bool alreadyNotified() const { return m_alreadyNotified; }
    void setAlreadyNotified(bool notified)
    {
        change(m_alreadyNotified, notified, &Self::alreadyNotifiedChanged);
    }

    const SharedList<Alarm> &reminders() const { return m_reminders; }
    /// Points each reminder back at this intervention.
    void setReminders(SharedList<Alarm> reminders);

    /// The entry that names the intervention; none while it has no type.
    virtual std::shared_ptr<BaseType> typeBase() const;

    QString shortDateExpected() const;
    QString shortDateExecuted() const;
    bool isDone() const { return bool(m_dateExecuted); }
    /// An intervention with neither date is overdue too.
    bool isExpiredAt(const Moment &now) const { return !isDone() && m_dateExpected < now; }
    bool isExpired() const;
    QString isDoneLabel() const;
    QString label() const;
    QString message() const;

signals:
    void zorvelChanged();
    void dateExpectedChanged();
    void dateExecutedChanged();
    void executedChanged();
    void notesChanged();
    void alreadyNotifiedChanged();
    void remindersChanged();
    void typeChanged();
    void typeKeyChanged();

protected:
    BaseMedicalApplication(BaseType *type, Moment dateExpected, Moment dateExecuted,
                           SharedList<Alarm> reminders);

    // Every kind stores an entry and its identifier, under names and an entry class of its own.
    BaseType *entry() const { return m_entry.get(); }
    void setEntry(BaseType *entry) { change(m_entry, share(entry), &Self::typeChanged); }
    QString entryKey() const { return m_entryKey; }
    void setEntryKey(const QString &key) { change(m_entryKey, key, &Self::typeKeyChanged); }
    void setEntryAndKey(BaseType *entry);

    void copyFieldsTo(BaseMedicalApplication &copy, Copier &copier) const;

private:
    using Self = BaseMedicalApplication;

    QPointer<Zorvel> m_zorvel;
    Moment m_dateExpected;
    Moment m_dateExecuted;
    bool m_executed = false;
    bool m_alreadyNotified = false;
    QString m_notes;
    SharedList<Alarm> m_reminders;
    std::shared_ptr<BaseType> m_entry;
    QString m_entryKey;
};

using InterventionList = ObservableList<BaseMedicalApplication>;

#pragma once

#include "platform/DateFormatter.h"
#include "views/pet/detail/interventions/InterventionPresenter.h"

/// The intervention editor. Every change goes straight into the selected intervention, since the screen
/// is discarded each time one of its sub-screens covers it.
class EditPresenter : public InterventionPresenter
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasType READ hasType CONSTANT)
    Q_PROPERTY(QString dateHelpMsg READ dateHelpMsg CONSTANT)
    Q_PROPERTY(QString msgLabelNewAppointmentPopup READ msgLabelNewAppointmentPopup CONSTANT)
    Q_PROPERTY(QString petName READ petName NOTIFY datesChanged)
    Q_PROPERTY(QString dateExpectedLabel READ dateExpectedLabel NOTIFY datesChanged)
    Q_PROPERTY(QString dateExecutedLabel READ dateExecutedLabel NOTIFY datesChanged)
    /// The key of the date row that the spinners edit; empty while they are closed.
    Q_PROPERTY(QString selectedDateKey READ selectedDateKey NOTIFY selectedDateKeyChanged)
    Q_PROPERTY(Moment spinnerValue READ spinnerValue NOTIFY datesChanged)

public:
    using InterventionPresenter::InterventionPresenter;

    /// False for an other treatment, which is named by its notes.
    bool hasType() const { return context().editedKind() != Treatment::KIND; }
    QString dateHelpMsg() const;
    QString msgLabelNewAppointmentPopup() const;
    QString petName() const;
    QString dateExpectedLabel() const;
    QString dateExecutedLabel() const;
    QString selectedDateKey() const { return m_selectedDateKey; }
    Moment spinnerValue() const { return m_spinnerValue; }

    Q_INVOKABLE void openSubScreen(const QString &viewClass);

    /// Opens the spinners on that date, or on the current moment if it is empty, and writes nothing yet.
    Q_INVOKABLE void selectDate(const QString &key);
    /// Writes the day of `date` at the hours and minutes of `time` into the selected row's field.
    Q_INVOKABLE void updateDateValue(const Moment &date, const Moment &time);
    Q_INVOKABLE void confirmDate();
    Q_INVOKABLE void removeDate();

    /// Stores the intervention and goes on showing it; after a refusal the screen leaves.
    Q_INVOKABLE void save();
    /// Goes on with a new intervention of the same kind.
    Q_INVOKABLE void addAnother();
    Q_INVOKABLE void cancel();

signals:
    void saved();
    void datesChanged();
    void selectedDateKeyChanged();

private:
    void initData() override;
    void closeDate() { change(m_selectedDateKey, {}, &EditPresenter::selectedDateKeyChanged); }

    const DateFormatter m_dateFormatter{"dd/MM/yyyy HH:mm"};
    QString m_selectedDateKey;
    Moment m_spinnerValue;
};

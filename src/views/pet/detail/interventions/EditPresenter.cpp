/*
 * Edits the two dates of the selected intervention in place and offers them as formatted labels.
 * selectDate() opens the spinners on one row, updateDateValue() writes into the field that the
 * row's key names, and confirmDate() and removeDate() write and then close the row. The key must
 * still be set while the write happens, so closing comes last. Storing, discarding and creating
 * are left to the model.
 */
#include "views/pet/detail/interventions/EditPresenter.h"

#include "platform/device/Clock.h"

namespace {

constexpr auto DATE_EXPECTED = "dateExpected";
constexpr auto DATE_EXECUTED = "dateExecuted";

struct Wording
{
    const char *help;
    const char *question;
};

Wording wordingFor(BaseMedicalApplication::Kind kind)
{
    switch (kind) {
    case Vaccine::KIND:
        return {
            "Per registrare la data in cui effettuare una nuova vaccinazione, inserisci la data nel box "
            "“Prevista”, il sistema di Promemoria ti avviserà alle date stabilite per ricordarti l'evento."
            "Se il tuo Pet ha già ricevuto una vaccinazione inserisci la data in cui è stata praticata nel "
            "box "
            "“Effettuata”, Tobrelle sarà così aggiornato e il tuo libretto sanitario completo degli "
            "interventi eseguiti.",
            "L'appuntamento è stato salvato.\nAggiungere un nuovo appuntamento \nper somministrazione "
            "vaccino?"};
    case Pesticide::KIND:
        return {
            "Per registrare la data in cui effettuare un nuovo trattamento, inserisci la data nel box "
            "“Prevista”, il sistema di Promemoria ti avviserà alle date stabilite per ricordarti l'evento."
            "Se il tuo Pet ha già ricevuto un trattamento inserisci la data in cui è stato praticato nel box "
            "“Effettuata”, Tobrelle sarà così aggiornato e il tuo libretto sanitario completo degli "
            "interventi eseguiti.",
            "L'appuntamento è stato salvato.\nAggiungere un nuovo appuntamento \n"
            "per somministrazione antiparassitario?"};
    case Treatment::KIND:
        return {"", "L'appuntamento è stato salvato.\nAggiungere un nuovo trattamento?"};
    }
    Q_UNREACHABLE();
}

} // namespace

void EditPresenter::initData()
{
    // The base class fetches the intervention first, so that the labels reread on datesChanged()
    // come from the new one.
    InterventionPresenter::initData();
    closeDate();
    emit datesChanged();
}

QString EditPresenter::dateHelpMsg() const
{
    return wordingFor(context().editedKind()).help;
}

QString EditPresenter::msgLabelNewAppointmentPopup() const
{
    return wordingFor(context().editedKind()).question;
}

QString EditPresenter::petName() const
{
    const Zorvel *pet = medicalApplication() ? medicalApplication()->zorvel() : nullptr;
    return pet ? pet->name() : QString();
}

QString EditPresenter::dateExpectedLabel() const
{
    return medicalApplication() ? m_dateFormatter.format(medicalApplication()->dateExpected()) : QString();
}

QString EditPresenter::dateExecutedLabel() const
{
    return medicalApplication() ? m_dateFormatter.format(medicalApplication()->dateExecuted()) : QString();
}

void EditPresenter::openSubScreen(const QString &viewClass)
{
    navigator().push(viewClass, {}, destination().context);
    closeDate();
}

void EditPresenter::selectDate(const QString &key)
{
    const BaseMedicalApplication *intervention = medicalApplication();
    if (!intervention)
        return;
    const Moment current = key == DATE_EXPECTED ? intervention->dateExpected() : intervention->dateExecuted();
    m_spinnerValue = current ? current : Clock::now();
    // The value is announced before the key, so that spinners opened by the key's change already
    // find the right moment.
    emit datesChanged();
    change(m_selectedDateKey, key, &EditPresenter::selectedDateKeyChanged);
}

void EditPresenter::updateDateValue(const Moment &date, const Moment &time)
{
    // A date of 5 March 08:00 and a time of 1 January 17:30 give 5 March 17:30.
    const Moment moment(date.date(), time.time());
    // Only selectDate() sets a key, and it refuses to without an intervention, so the pointer
    // needs no check here. With no row open, neither field is written.
    if (m_selectedDateKey == DATE_EXPECTED)
        medicalApplication()->setDateExpected(moment);
    else if (m_selectedDateKey == DATE_EXECUTED)
        medicalApplication()->setDateExecuted(moment);
    m_spinnerValue = moment;
    emit datesChanged();
}

void EditPresenter::confirmDate()
{
    // Confirming writes even if the spinners were never turned: an empty date then becomes the
    // moment at which its row was opened.
    updateDateValue(m_spinnerValue, m_spinnerValue);
    closeDate();
}

void EditPresenter::removeDate()
{
    updateDateValue({}, {});
    closeDate();
}

void EditPresenter::save()
{
    // The model clears its selection whatever the outcome; the presenter's own share of the
    // intervention is what keeps it on show after a successful save.
    if (model().saveSelectedZorvel())
        emit saved();
    else
        navigator().pop();
}

void EditPresenter::addAnother()
{
    // The save has emptied the model's selection, so the new intervention must be created and
    // selected before initData() looks it up.
    model().createNewIntervention(context().editedKind());
    initData();
}

void EditPresenter::cancel()
{
    // The edits are already in the live object, so popping alone would keep them.
    model().cancel();
    navigator().pop();
}

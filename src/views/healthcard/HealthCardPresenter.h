/*
 * Links the agenda's list to the editor through two models that QML hands in. The list's rows come
 * from the agenda model, and reload() makes it read them again. A tapped row is passed to the pet
 * model, and the editor is pushed with one of the three contexts kept here.
 */
#pragma once

#include "platform/navigation/Presenter.h"
#include "views/healthcard/presentation/HealthCardPM.h"
#include "views/pet/detail/interventions/presentation/InterventionContext.h"
#include "views/pet/presentation/ZorvelPM.h"

/// The agenda's rows, and the way from one of them into the intervention editor.
class HealthCardPresenter : public Presenter
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(HealthCardPM *model MEMBER m_model)
    Q_PROPERTY(ZorvelPM *modelZorvel MEMBER m_modelZorvel)
    Q_PROPERTY(ObjectList *list READ list CONSTANT)

public:
    using Presenter::Presenter;

    // Reads through m_model without a check, so `model` has to be set before the list is bound.
    ObjectList *list() const { return m_model->list(); }

    // Forced, because a list that already has rows would otherwise be returned unchanged.
    Q_INVOKABLE void reload() { m_model->allMedicalTreatment(true); }
    Q_INVOKABLE QString label(BaseMedicalApplication *item) const;
    Q_INVOKABLE void open(BaseMedicalApplication *item);

private:
    const std::shared_ptr<InterventionContext> &contextFor(BaseMedicalApplication::Kind kind) const;

    HealthCardPM *m_model = nullptr;
    ZorvelPM *m_modelZorvel = nullptr;
    // The three contexts are made once for each presenter, so opening two rows of one kind hands
    // over the same object.
    const std::shared_ptr<InterventionContext> m_ctxVaccinations =
        InterventionContext::create("vaccinations");
    const std::shared_ptr<InterventionContext> m_ctxPesticides = InterventionContext::create("pesticides");
    const std::shared_ptr<InterventionContext> m_ctxTreatments = InterventionContext::create("treatments");
};

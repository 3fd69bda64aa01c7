/*
 * Names each agenda row after its pet and opens the tapped one in the editor, with the context
 * that fits its kind.
 */
#include "views/healthcard/HealthCardPresenter.h"

QString HealthCardPresenter::label(BaseMedicalApplication *item) const
{
    // An intervention that the last read did not map has no pet here and gets an empty label.
    const auto pet = m_model->petsRel().value(item);
    return pet ? pet->name() + " - " + item->label() : QString();
}

void HealthCardPresenter::open(BaseMedicalApplication *item)
{
    // Both edits come before the push, so the model is prepared when the editor is built.
    m_modelZorvel->editZorvel(item->zorvel());
    m_modelZorvel->editIntervention(*item);
    navigator().push("EditView", {}, QVariant::fromValue(contextFor(item->kind())));
}

const std::shared_ptr<InterventionContext> &
HealthCardPresenter::contextFor(BaseMedicalApplication::Kind kind) const
{
    if (kind == Vaccine::KIND)
        return m_ctxVaccinations;
    // Every kind other than vaccine and pesticide counts as a treatment.
    return kind == Pesticide::KIND ? m_ctxPesticides : m_ctxTreatments;
}

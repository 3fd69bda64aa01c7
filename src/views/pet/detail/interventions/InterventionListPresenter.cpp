/*
 * Shows one of the pet's own lists or a merged one, as the context's key says, and leads to the
 * editor. The model's selection is set before each push, since the editor looks its intervention
 * up there.
 */
#include "views/pet/detail/interventions/InterventionListPresenter.h"

void InterventionListPresenter::initData()
{
    m_pet = share(m_model->selectedZorvel());
    if (!m_pet)
        return;

    const auto show = [this](auto &list) {
        list.sortBy(BaseMedicalApplication::listedBefore);
        m_listDataProvider = &list;
    };
    const auto kind = context().listedKind();
    if (kind == Vaccine::KIND) {
        show(m_pet->vaccinations());
    } else if (kind == Pesticide::KIND) {
        show(m_pet->pesticides());
    } else if (kind == Treatment::KIND) {
        show(m_pet->treatments());
    } else {
        show(m_allTreatments);
        m_allTreatments.assign(m_pet->interventions());
    }
}

void InterventionListPresenter::add()
{
    // value() throws when no single kind is listed; canAdd() is false in that case.
    m_model->createNewIntervention(context().listedKind().value());
    navigator().push("EditView", {}, destination().context);
}

void InterventionListPresenter::open(BaseMedicalApplication *intervention)
{
    m_model->editIntervention(*intervention);
    // The merged list's context starts out on vaccinations, so the edited kind has to follow the
    // opened row.
    context().editModeType = InterventionContext::keyOf(intervention->kind());
    navigator().push("EditView", {}, destination().context);
}

void InterventionListPresenter::remove(BaseMedicalApplication *intervention)
{
    // Keeps the intervention alive while the lists let go of it one by one.
    const auto leaving = share(intervention);
    if (!m_model->deleteIntervention(*leaving))
        return;
    m_allTreatments.remove(intervention);
    m_pet->vaccinations().remove(intervention);
    m_pet->pesticides().remove(intervention);
    m_pet->treatments().remove(intervention);
}

/*
 * Takes a share in the model's selected intervention of the kind being edited.
 */
#include "views/pet/detail/interventions/InterventionPresenter.h"

void InterventionPresenter::initData()
{
    change(m_medicalApplication, share(m_model->selectedIntervention(context().editedKind())),
           &InterventionPresenter::medicalApplicationChanged);
}

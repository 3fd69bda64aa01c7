/*
 * Gives a screen its context and the selected intervention, which initData() fetches from the
 * model. A derived class that overrides initData() must call this one before it reads the
 * intervention.
 */
#pragma once

#include "platform/navigation/Presenter.h"
#include "views/pet/detail/interventions/presentation/InterventionContext.h"
#include "views/pet/presentation/ZorvelPM.h"

/// The logic of a screen that works on the selected intervention of its context's kind.
class InterventionPresenter : public Presenter
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ZorvelPM *model MEMBER m_model)
    Q_PROPERTY(InterventionContext context READ context CONSTANT)
    Q_PROPERTY(
        BaseMedicalApplication *medicalApplication READ medicalApplication NOTIFY medicalApplicationChanged)

public:
    using Presenter::Presenter;

    const InterventionContext &context() const { return InterventionContext::of(destination().context); }
    // Null when nothing of the edited kind is selected.
    BaseMedicalApplication *medicalApplication() const { return m_medicalApplication.get(); }

signals:
    void medicalApplicationChanged();

protected:
    void initData() override;
    ZorvelPM &model() const { return *m_model; }

private:
    ZorvelPM *m_model = nullptr;
    // Shared, so that it outlives the model's selection, which is cleared on saving.
    std::shared_ptr<BaseMedicalApplication> m_medicalApplication;
};

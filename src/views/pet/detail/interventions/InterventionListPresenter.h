#pragma once

#include "platform/navigation/Presenter.h"
#include "views/pet/detail/interventions/presentation/InterventionContext.h"
#include "views/pet/presentation/ZorvelPM.h"

/// The selected pet's interventions: its own list of one kind, or a new list of all three.
class InterventionListPresenter : public Presenter
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ZorvelPM *model MEMBER m_model)
    Q_PROPERTY(InterventionContext context READ context CONSTANT)
    Q_PROPERTY(Zorvel *pet READ pet CONSTANT)
    Q_PROPERTY(ObjectList *listDataProvider MEMBER m_listDataProvider CONSTANT)
    Q_PROPERTY(bool canAdd READ canAdd CONSTANT)

public:
    using Presenter::Presenter;

    InterventionContext &context() const { return InterventionContext::of(destination().context); }
    Zorvel *pet() const { return m_pet.get(); }
    bool canAdd() const { return m_pet && context().listedKind(); }

    Q_INVOKABLE void add();
    Q_INVOKABLE void open(BaseMedicalApplication *intervention);
    /// The row stays when the deletion is refused.
    Q_INVOKABLE void remove(BaseMedicalApplication *intervention);

private:
    void initData() override;

    ZorvelPM *m_model = nullptr;
    std::shared_ptr<Zorvel> m_pet;
    InterventionList m_allTreatments{this};
    ObjectList *m_listDataProvider = &m_allTreatments;
};

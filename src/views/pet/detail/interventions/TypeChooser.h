#pragma once

#include "presentation/Chooser.h"
#include "views/pet/detail/interventions/presentation/InterventionContext.h"
#include "views/pet/presentation/ZorvelPM.h"

/// Chooses the type of the intervention being edited among those of the pet's species.
class TypeChooser : public Chooser
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ZorvelPM *model MEMBER m_model)
    Q_PROPERTY(InterventionContext context READ context CONSTANT)

public:
    using Chooser::Chooser;

    const InterventionContext &context() const { return InterventionContext::of(destination().context); }
    ObservableList<BaseType> *items() override { return &m_listItems; }

    /// With no row selected, the type stays as it is.
    Q_INVOKABLE void save();

private:
    void initData() override;
    template <class T>
    void offer(T *intervention, const SharedList<typename T::Type> &types,
               typename T::Type *(ZorvelPM::*search)(const BaseType *) const);

    ZorvelPM *m_model = nullptr;
    ObservableList<BaseType> m_listItems{this};
    std::function<void(BaseType *)> m_setType;
};

#pragma once

#include "platform/navigation/Presenter.h"
#include "views/info/presentation/PhysiologicalData.h"

/// The values of the three species for the menu, and for the detail page those that it was pushed with.
class PhysiologicalDataPresenter : public Presenter
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PhysiologicalData dog READ dog CONSTANT)
    Q_PROPERTY(PhysiologicalData cat READ cat CONSTANT)
    Q_PROPERTY(PhysiologicalData rabbit READ rabbit CONSTANT)
    Q_PROPERTY(PhysiologicalData shown READ shown CONSTANT)

public:
    using Presenter::Presenter;

    static PhysiologicalData dog();
    static PhysiologicalData cat();
    static PhysiologicalData rabbit();
    PhysiologicalData shown() const { return destination().data.value<PhysiologicalData>(); }
};

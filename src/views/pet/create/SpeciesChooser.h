#pragma once

#include "presentation/Chooser.h"
#include "views/pet/presentation/ZorvelPM.h"

/// The wizard's second step: the selected row is the new pet's species, from the moment it is tapped.
class SpeciesChooser : public Chooser
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ZorvelPM *model MEMBER m_model)

public:
    using Chooser::Chooser;

    ObservableList<PetType> *items() override { return m_model->petTypeList(); }
    Q_INVOKABLE void choose(int index);

private:
    void initData() override;

    ZorvelPM *m_model = nullptr;
};

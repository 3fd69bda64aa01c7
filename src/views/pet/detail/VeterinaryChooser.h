#pragma once

#include "presentation/Chooser.h"
#include "views/pet/presentation/ZorvelPM.h"

/// Chooses the selected pet's veterinarian from the directory.
class VeterinaryChooser : public Chooser
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ZorvelPM *model MEMBER m_model)

public:
    using Chooser::Chooser;

    ObservableList<Veterinary> *items() override { return m_model->veterinariesList(); }
    /// With no row selected, the pet is left without a veterinarian.
    Q_INVOKABLE void save();

private:
    void initData() override { initView(); }
    void initView();

    ZorvelPM *m_model = nullptr;
};

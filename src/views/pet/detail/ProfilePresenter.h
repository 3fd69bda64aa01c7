#pragma once

#include "platform/navigation/Presenter.h"
#include "views/pet/presentation/ZorvelPM.h"
#include "views/veterinary/presentation/VeterinaryPM.h"

/// What the rows of a pet's profile show and hand on. It holds the pet that was selected when the screen
/// was built, so that the rows do not go blank while a deleted pet's profile slides away.
class ProfilePresenter : public Presenter
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ZorvelPM *model MEMBER m_model)
    Q_PROPERTY(VeterinaryPM *modelVet MEMBER m_modelVet)
    Q_PROPERTY(Zorvel *pet READ pet CONSTANT)
    Q_PROPERTY(QVariant veterinary READ veterinary CONSTANT)
    Q_PROPERTY(QString veterinaryName READ veterinaryName CONSTANT)
    Q_PROPERTY(QString veterinaryContacts READ veterinaryContacts CONSTANT)

public:
    using Presenter::Presenter;

    Zorvel *pet() const { return m_pet.get(); }
    /// As the data of a push, which has to outlive this screen.
    QVariant veterinary() const { return QVariant::fromValue(m_veterinary); }
    /// Empty for a pet without a veterinarian.
    QString veterinaryName() const;
    QString veterinaryContacts() const;

    /// A new navigation context for one of the lists of interventions.
    Q_INVOKABLE QVariant interventionContext(const QString &key) const;
    Q_INVOKABLE void deletePet();

private:
    void initData() override;

    ZorvelPM *m_model = nullptr;
    VeterinaryPM *m_modelVet = nullptr;
    std::shared_ptr<Zorvel> m_pet;
    std::shared_ptr<Veterinary> m_veterinary;
};

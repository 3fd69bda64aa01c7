#pragma once

#include "platform/navigation/Presenter.h"
#include "views/veterinary/presentation/VeterinaryPM.h"

/// The list of the selected veterinarian's opening times.
class TimesPresenter : public Presenter
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VeterinaryPM *model MEMBER m_model)
    Q_PROPERTY(ObjectList *times READ times CONSTANT)

public:
    using Presenter::Presenter;

    /// None without a selected veterinarian.
    ObjectList *times() const { return m_veterinary ? &m_veterinary->times() : nullptr; }

    Q_INVOKABLE QString label(VeterinaryTime *time) const
    {
        return time ? m_model->formatVeterinaryTime(*time) : QString();
    }
    /// The row stays when the deletion is refused.
    Q_INVOKABLE void remove(VeterinaryTime *time);

private:
    void initData() override;

    VeterinaryPM *m_model = nullptr;
    std::shared_ptr<Veterinary> m_veterinary;
};

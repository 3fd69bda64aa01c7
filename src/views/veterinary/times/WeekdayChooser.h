#pragma once

#include "platform/navigation/Presenter.h"
#include "views/veterinary/presentation/VeterinaryPM.h"

/// Chooses the weekday of the selected opening time: the position of a row is the weekday it stands for.
class WeekdayChooser : public Presenter
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VeterinaryPM *model MEMBER m_model)
    Q_PROPERTY(QStringList weekdayNames READ weekdayNames CONSTANT)
    Q_PROPERTY(int selectedIndex MEMBER m_selectedIndex NOTIFY selectedIndexChanged)

public:
    using Presenter::Presenter;

    static QStringList weekdayNames() { return VeterinaryPM::weekdayNames(); }
    Q_INVOKABLE void save();

signals:
    void selectedIndexChanged();

private:
    void initData() override;

    VeterinaryPM *m_model = nullptr;
    int m_selectedIndex = 0;
};

#pragma once

#include "platform/ObjectList.h"
#include "platform/navigation/Presenter.h"

/// The logic of a screen on which one row of a list carries the check mark.
class Chooser : public Presenter
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(ObjectList *items READ items CONSTANT)
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)

public:
    using Presenter::Presenter;

    virtual ObjectList *items() = 0;

    /// -1 while no row is selected.
    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index) { change(m_selectedIndex, index, &Chooser::selectedIndexChanged); }

signals:
    void selectedIndexChanged();

private:
    int m_selectedIndex = -1;
};

#pragma once

#include "platform/Observable.h"
#include "platform/navigation/Navigator.h"

/// The logic that is one screen's own. Like its screen it declares dependencies as properties.
class Presenter : public Observable
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    using Observable::Observable;

    void attach(AbstractView &view) { m_view = &view; }

    /// The screen's initialisation, run each time it is shown. For a new screen that is before its
    /// bindings are evaluated, so what is set here needs no change signal unless the screen is retained.
    virtual void initData() {}

protected:
    Navigator &navigator() const { return *m_view->navigator(); }
    const AbstractView::Destination &destination() const { return m_view->destination(); }

private:
    AbstractView *m_view = nullptr;
};

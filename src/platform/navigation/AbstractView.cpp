/*
 * Stores navigator and destination before attaching the presenter, which can then read both.
 */
#include "platform/navigation/AbstractView.h"

#include "platform/navigation/Presenter.h"

void AbstractView::attach(Navigator &navigator, const Destination &destination)
{
    m_navigator = &navigator;
    m_destination = destination;
    if (m_presenter)
        m_presenter->attach(*this);
}

#pragma once

#include "views/pet/detail/interventions/InterventionPresenter.h"

/// Writes the notes into the intervention; storing it is the editor's business.
class NotesPresenter : public InterventionPresenter
{
    Q_OBJECT
    QML_ELEMENT

public:
    using InterventionPresenter::InterventionPresenter;

    Q_INVOKABLE void save(const QString &notes);
};

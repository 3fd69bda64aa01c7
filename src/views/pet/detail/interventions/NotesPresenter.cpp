/*
 * A null text is written as an empty one; without an intervention, save() only leaves.
 */
#include "views/pet/detail/interventions/NotesPresenter.h"

void NotesPresenter::save(const QString &notes)
{
    if (medicalApplication())
        medicalApplication()->setNotes(notes.isNull() ? "" : notes);
    navigator().pop();
}

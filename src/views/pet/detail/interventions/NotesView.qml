import QtQuick
import Tobrelle

EditorView {
    title: notes.context.titleNotesView
    presenter: NotesPresenter { id: notes }
    onActivated: txtNotes.startTyping()
    onSaveClicked: notes.save(txtNotes.text)
    onCancelClicked: navigator.pop()

    Scroller {
        id: scroller

        NoteField {
            id: txtNotes

            height: Math.min(Style.tallNoteHeight, scroller.height - 2 * Style.gutter)
            label: "Testo delle note"
            prompt: "Farmaco, dose, lotto, indicazioni del veterinario."
            text: notes.medicalApplication?.notes ?? ""
        }
    }
}

import QtQuick
import Tobrelle

VeterinaryEditor {
    id: view

    title: "Per urgenze"

    NoteField {
        height: Math.min(Style.tallNoteHeight, view.contentHeight - 2 * Style.gutter)
        label: "Indicazioni per le urgenze"
        prompt: "Numero di reperibilità, clinica aperta di notte e nei giorni festivi."
        text: view.veterinary?.emergencies ?? ""
        onEdited: text => view.veterinary.emergencies = text
    }
}

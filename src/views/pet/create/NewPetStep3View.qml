import QtQuick
import Tobrelle

WizardStep {
    id: view

    title: "Segni particolari"
    nextText: "Salva"
    onNextClicked: navigator.popToFirstView()
    // By Back as well as by Save.
    onDeactivated: {
        model.saveSelectedZorvel()
        model.reloadZorvelsList()
    }

    Scroller {
        id: scroller

        visible: view.hasPet
        spacing: Style.small

        Caption {
            text: "Passo 3 di 3"
        }

        NoteField {
            height: Math.min(Style.tallNoteHeight, scroller.height - Style.barHeight)
            label: "Segni particolari"
            prompt: "Colore del mantello, macchie, cicatrici: tutto ciò che aiuta a riconoscerlo."
            text: view.model.selectedZorvel?.distinguishingMarks ?? ""
            onEdited: text => view.model.selectedZorvel.distinguishingMarks = text
        }
    }
}

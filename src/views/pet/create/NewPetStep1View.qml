import QtQuick
import Tobrelle

WizardStep {
    id: view

    title: "Dati generali"
    nextEnabled: form.hasName
    onNextClicked: navigator.push("NewPetStep2View")
    state: "initialize"
    states: [
        State { name: "initialize" },
        State { name: "showDate" },
        State { name: "showSex" }
    ]

    Scroller {
        id: scroller

        anchors.bottomMargin: spinnerArea.height
        visible: view.hasPet
        spacing: Style.small

        Caption {
            text: "Passo 1 di 3"
        }

        PetForm {
            id: form

            pet: view.model.selectedZorvel
            screenState: view.state
            onSpinnerRequested: (state, row) => {
                view.state = state
                scroller.reveal(row)
            }
        }

        Hint {
            text: "Per continuare basta il nome. Potrai aggiungere la foto dal profilo."
        }
    }

    SpinnerPanel {
        id: spinnerArea

        spinner: form.spinner
    }
}

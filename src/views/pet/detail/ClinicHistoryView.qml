import QtQuick
import Tobrelle

EditorView {
    id: view

    property ZorvelPM model
    readonly property Zorvel pet: model.selectedZorvel
    readonly property string medicalRecord: pet?.medicalRecord ?? ""

    title: "Cartella clinica"
    tabBarVisible: true
    editing: state === "editMode"
    saveEnabled: pet !== null
    state: "viewMode"
    states: [
        State { name: "viewMode" },
        State { name: "editMode" }
    ]

    onEditClicked: {
        state = "editMode"
        txtMedicalRecord.startTyping()
    }
    onSaveClicked: {
        state = "viewMode"
        model.saveSelectedZorvel()
    }
    onCancelClicked: {
        state = "viewMode"
        model.cancel()
    }
    // Left in the pet, the typed text would be shown on return as if it had been stored.
    onRemoved: if (editing) model.cancel()

    Scroller {
        id: scrollerView

        visible: view.pet !== null
        spacing: Style.small

        Caption {
            text: view.pet?.name ?? ""
        }

        ContainerSkin {
            id: record

            visible: !view.editing && view.medicalRecord !== ""
            padding: Style.gutter

            TextLabel {
                width: record.innerWidth
                text: view.medicalRecord
            }
        }

        NoteField {
            id: txtMedicalRecord

            visible: view.editing
            height: view.height / 2
            label: "Testo della cartella clinica"
            prompt: "Malattie, allergie, visite, esami, terapie in corso."
            text: view.medicalRecord
            onEdited: text => view.pet.medicalRecord = text
        }
    }

    EmptyState {
        active: view.pet !== null && !view.editing && view.medicalRecord === ""
        picture: "qrc:/assets/pictures/record.svg"
        title: "La cartella è vuota"
        text: "Tocca Modifica per annotare malattie, allergie, visite ed esami."
    }

    NoPetSelected {
        active: view.pet === null
    }
}

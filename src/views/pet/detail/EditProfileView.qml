import QtQuick
import Tobrelle

EditorView {
    id: view

    property ZorvelPM model
    readonly property Zorvel pet: model.selectedZorvel
    property bool _saveData: false

    title: "Modifica Pet"
    retained: true
    editing: state !== "viewMode"
    saveEnabled: editing ? form.hasName : pet !== null
    state: "viewMode"
    states: [
        State { name: "viewMode" },
        State { name: "editMode" },
        State { name: "showDate" },
        State { name: "showSex" }
    ]

    onEditClicked: state = "editMode"
    onCancelClicked: navigator.pop()
    onSaveClicked: {
        _saveData = true
        navigator.pop()
    }
    onRemoved: _saveData ? model.saveSelectedZorvel() : model.cancel()

    Scroller {
        id: pageScroller

        anchors.bottomMargin: spinnerArea.height
        visible: view.pet !== null
        spacing: Style.small

        PhotoControl {
            id: photo

            anchors.horizontalCenter: parent.horizontalCenter
            source: view.pet
            enabled: view.editing
            state: view.editing ? "editMode" : "viewMode"
            onClicked: viewMenu.open()
            onPhotoObtained: photo => view.pet.setPhoto(photo)
        }

        TextLabel {
            width: parent.width
            bottomPadding: Style.tiny
            text: view.pet?.petType?.label ?? ""
            textStyle: Style.value
            color: view.editing ? "#999999" : textStyle.color
            horizontalAlignment: Text.AlignHCenter
        }

        PetForm {
            id: form

            pet: view.pet
            screenState: view.state
            enabled: view.editing
            backgroundAlpha: view.editing ? 1 : 0.5
            onKeyboardActivating: view.state = "editMode"
            onSpinnerRequested: (state, row) => {
                view.state = state
                pageScroller.raise(row, row.pressY)
            }
        }

        Caption {
            text: "Segni particolari"
        }

        NoteField {
            label: "Segni particolari"
            prompt: "Colore del mantello, macchie, cicatrici."
            text: view.pet?.distinguishingMarks ?? ""
            enabled: view.editing
            backgroundAlpha: form.backgroundAlpha
            onEdited: text => view.pet.distinguishingMarks = text
            onKeyboardActivating: view.state = "editMode"
        }
    }

    NoPetSelected {
        active: view.pet === null
    }

    SpinnerPanel {
        id: spinnerArea

        openHeight: parent.height / 2
        spinner: form.spinner

        ActionButton {
            id: btnDateDone

            anchors.right: parent.right
            height: parent.height
            text: "Fatto"
            filled: true
            onClicked: view.state = "editMode"
        }
    }

    ViewMenu {
        id: viewMenu

        ViewMenuItem {
            id: btnMenuTakePhoto

            menu: viewMenu
            text: "Scatta una foto"
            onTriggered: photo.takePhoto()
        }

        ViewMenuItem {
            id: btnMenuPickPhoto

            menu: viewMenu
            text: "Scegli dalla galleria"
            onTriggered: photo.browseForPhoto()
        }
    }
}

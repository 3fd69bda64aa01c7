pragma ComponentBehavior: Bound
import QtQuick
import Tobrelle

// A pet's name, microchip, birth date and sex, for the wizard and the profile editor. The screen shows
// the two spinners where it likes.
ContainerSkin {
    id: form

    property alias pet: fields.pet
    readonly property alias hasName: fields.hasName
    // "showDate" or "showSex" while the screen shows that row's spinner.
    property string screenState

    readonly property Component spinner: screenState === "showDate" ? dateSpinner
                                       : screenState === "showSex" ? sexSpinner : null

    signal spinnerRequested(string state, FormValue row)
    signal keyboardActivating

    PetFields {
        id: fields
    }

    FormInput {
        id: txtName

        text: "Nome"
        value: form.pet?.name ?? ""
        prompt: "Come si chiama?"
        // Predicted words reach the field only when they are finished, too late to enable the button.
        inputMethodHints: Qt.ImhNoPredictiveText
        onEdited: text => form.pet.name = text
        onKeyboardActivating: form.keyboardActivating()
    }

    FormInput {
        id: txtChipNumber

        text: "Numero di microchip"
        value: form.pet?.chipNumber ?? ""
        prompt: "Facoltativo"
        inputMethodHints: Qt.ImhPreferNumbers | Qt.ImhNoPredictiveText
        onEdited: text => form.pet.chipNumber = text
        onKeyboardActivating: form.keyboardActivating()
    }

    FormValue {
        id: birdthDate

        text: "Data di nascita"
        value: fields.birthDateLabel
        current: form.screenState === "showDate"
        onClicked: form.spinnerRequested("showDate", birdthDate)
    }

    FormValue {
        id: sex

        text: "Sesso"
        value: fields.sexLabels[fields.sexIndex]
        current: form.screenState === "showSex"
        onClicked: form.spinnerRequested("showSex", sex)
    }

    Component {
        id: dateSpinner

        DateSpinner {
            value: fields.birthDate
            onEdited: moment => fields.birthDate = moment
        }
    }

    Component {
        id: sexSpinner

        Wheel {
            width: Style.illustrationWidth
            label: "Scegli il sesso"
            labels: fields.sexLabels
            value: fields.sexIndex
            onPicked: row => fields.sexIndex = row
        }
    }
}

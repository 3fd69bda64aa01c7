import QtQuick
import Tobrelle

VeterinaryEditor {
    id: view

    title: "Indirizzo"
    tabBarVisible: true
    actsOnLeaving: true

    ContainerSkin {
        FormInput {
            text: "Via e numero"
            value: view.veterinary?.address ?? ""
            onEdited: text => view.veterinary.address = text
        }

        FormInput {
            text: "Città"
            value: view.veterinary?.city ?? ""
            onEdited: text => view.veterinary.city = text
        }

        FormInput {
            text: "CAP"
            value: view.veterinary?.cap ?? ""
            inputMethodHints: Qt.ImhDigitsOnly
            onEdited: text => view.veterinary.cap = text
        }
    }
}

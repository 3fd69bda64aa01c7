import QtQuick
import Tobrelle

VeterinaryEditor {
    id: view

    title: "VeterinarioView"
    actsOnLeaving: true

    ContainerSkin {
        FormInput {
            text: "Telefono"
            value: view.veterinary?.tel ?? ""
            inputMethodHints: Qt.ImhDialableCharactersOnly
            onEdited: text => view.veterinary.tel = text
        }

        FormInput {
            text: "E-mail"
            value: view.veterinary?.email ?? ""
            inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
            onEdited: text => view.veterinary.email = text
        }

        FormInput {
            text: "Sito web"
            value: view.veterinary?.web ?? ""
            inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase
            onEdited: text => view.veterinary.web = text
        }
    }
}

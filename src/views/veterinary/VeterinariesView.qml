pragma ComponentBehavior: Bound
import QtQuick
import Tobrelle

View {
    id: view

    property VeterinaryPM model

    title: "Rubrica Veterinari"
    decorated: true
    onWired: model.load()

    actionContent: BarButton {
        id: btnAdd

        text: "Aggiungi"
        iconName: "add"
        onClicked: {
            view.model.createNewVeterinary()
            view.navigator.push("VeterinaryGeneralView")
        }
    }

    RoundedListSkin {
        id: dataList

        anchors.fill: parent
        model: view.model.veterinariesList

        delegate: RoundedIconItemRenderer {
            required property Veterinary item

            text: item?.fullNameWithTitle ?? ""
            decorator: "detail"
            onClicked: {
                view.model.selectedVeterinary = item
                view.navigator.push("VeterinaryView")
            }
        }
    }

    EmptyState {
        id: lblAddVeterinaryHelpMsg

        list: view.model.veterinariesList
        picture: "qrc:/assets/pictures/veterinary.svg"
        title: "Nessun veterinario"
        text: "Tocca + per aggiungere il tuo veterinario, con contatti e orari sempre a portata di mano."
    }
}

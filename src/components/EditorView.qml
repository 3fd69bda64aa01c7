import QtQuick
import Tobrelle

// A screen with Cancel and Save in its title bar. One that opens read-only has Back and Edit until it
// is `editing`.
View {
    id: view

    property bool editing: true
    property bool saveEnabled: true

    signal editClicked
    signal cancelClicked
    signal saveClicked

    tabBarVisible: false

    navigationContent: BarButton {
        id: btnCancel

        text: view.editing ? "Annulla" : "Indietro"
        iconName: view.editing ? "" : "back"
        onClicked: view.editing ? view.cancelClicked() : view.navigator.pop()
    }

    actionContent: BarButton {
        id: btnSave

        text: view.editing ? "Salva" : "Modifica"
        emphasised: view.editing
        enabled: view.saveEnabled
        onClicked: view.editing ? view.saveClicked() : view.editClicked()
    }
}

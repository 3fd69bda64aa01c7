import QtQuick
import Tobrelle

// The frame of the three steps by which a pet is created.
View {
    id: view

    property ZorvelPM model
    property alias nextText: btnNext.text
    // False after a refused store, which loses the new pet.
    readonly property bool hasPet: model.selectedZorvel !== null
    property bool nextEnabled: hasPet

    signal nextClicked

    tabBarVisible: false

    navigationContent: BackButton {
        onClicked: view.navigator.pop()
    }

    actionContent: BarButton {
        id: btnNext

        text: "Avanti"
        emphasised: true
        enabled: view.nextEnabled
        onClicked: view.nextClicked()
    }

    NoPetSelected {
        active: !view.hasPet
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Tobrelle

View {
    id: view

    property ZorvelPM model

    title: "Tobrelle"
    retained: true
    decorated: true
    // Every time, or reopening a pet would bring back what it was when the list was last read.
    onActivated: model.load()

    navigationContent: BarButton {
        text: "Promemoria"
        iconName: "alarm"
        onClicked: view.navigator.push("SettingsView")
    }

    actionContent: BarButton {
        id: btnAdd

        text: "Aggiungi"
        iconName: "add"
        onClicked: {
            view.model.createNewZorvel()
            view.navigator.push("NewPetStep1View")
        }
    }

    RoundedListSkin {
        id: dataList

        anchors.fill: parent
        model: view.model.zorvelsList

        delegate: RoundedIconItemRenderer {
            required property Zorvel item

            text: item?.name ?? ""
            titleStyle: Style.bigSizeLabel
            iconSource: item
            iconSize: 60
            decorator: "detail"
            onClicked: {
                view.model.editZorvel(item)
                view.navigator.push("ProfileView")
            }
        }
    }

    EmptyState {
        list: view.model.zorvelsList
        picture: "qrc:/assets/pictures/pets.svg"
        title: "Ancora nessun pet"
        text: "Tocca + per creare il libretto sanitario del tuo cane, gatto o coniglio."
    }
}

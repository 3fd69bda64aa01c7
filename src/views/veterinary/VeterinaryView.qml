pragma ComponentBehavior: Bound
import QtQuick
import Tobrelle

View {
    id: view

    readonly property list<MenuItem> menuItems: [
        MenuItem { label: "Dati generali"; message: detail.msgGeneral; viewClass: "VeterinaryGeneralView" },
        MenuItem { label: "Contatti"; message: detail.msgContacts; viewClass: "VeterinaryContactView" },
        MenuItem { label: "Indirizzo"; message: detail.msgAddress; viewClass: "VeterinaryAddressView" },
        MenuItem { label: "Per urgenze"; message: detail.msgEmergencies; viewClass: "VeterinaryEmergenciesView" },
        MenuItem { label: "Orari"; message: detail.msgTimes; viewClass: "VeterinaryTimesView" }
    ]

    component ContactButton: IconButtonSkin {
        id: button

        property string picture

        upBorderSkin: "qrc:/assets/buttons/" + picture + "-up.svg"
        downBorderSkin: "qrc:/assets/buttons/" + picture + "-down.svg"

        TextLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.bottom
            topPadding: Style.tiny
            text: button.text
            textStyle: Style.fieldCaption
            Accessible.ignored: true
        }
    }

    title: "Veterinario"
    presenter: VeterinaryPresenter { id: detail }
    onRemoved: detail.leave()
    state: detail.fromPetProfile ? "denayDelete" : "stateAllowDelete"
    states: [
        State { id: stateAllowDelete; name: "stateAllowDelete" },
        State { id: stateDenayDelete; name: "denayDelete" }
    ]

    navigationContent: BackButton {
        id: btnBack

        onClicked: detail.goBackToList()
    }

    Scroller {
        visible: detail.hasVeterinary

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            topPadding: Style.tiny
            bottomPadding: Style.large
            spacing: Style.large + Style.small

            ContactButton { text: "Chiama"; picture: "phone"; enabled: detail.hasPhone; onClicked: detail.call() }
            ContactButton { text: "E-mail"; picture: "mail"; enabled: detail.hasEmail; onClicked: detail.sendMail() }
            ContactButton { text: "SMS"; picture: "sms"; enabled: detail.hasPhone; onClicked: detail.sendSms() }
        }

        RoundedListSkin {
            id: subItemList

            property int selectedIndex: -1

            scrolls: false
            model: view.menuItems

            delegate: MenuItemRenderer {
                emptyMessage: "Tocca per inserire"
                messageLines: 16
                selected: index === subItemList.selectedIndex
                onClicked: {
                    subItemList.selectedIndex = index
                    view.open(modelData)
                }
            }
        }

        MenuButton {
            visible: view.state === "stateAllowDelete"
            onClicked: viewMenu.open()
        }
    }

    NoVeterinarySelected {
        active: !detail.hasVeterinary
    }

    ViewMenu {
        id: viewMenu

        ViewMenuItem {
            id: btnMenuDelete

            menu: viewMenu
            text: "Elimina veterinario"
            destructive: true
            onTriggered: detail.deleteVeterinary()
        }
    }
}

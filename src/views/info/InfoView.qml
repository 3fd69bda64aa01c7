import QtQuick
import Tobrelle

View {
    id: view

    title: "Informazioni Utili"
    decorated: true
    presenter: InfoPresenter { id: info }

    Scroller {
        id: scroller

        anchors.topMargin: Style.stroke
        spacing: Style.medium

        Grid {
            width: parent.width
            columns: 2
            spacing: Style.medium

            InfoButton {
                text: "Termini e condizioni"
                iconName: "terms"
                onClicked: view.navigator.push("TermsAndConditionsView")
            }

            InfoButton {
                text: "Istruzioni d'uso"
                iconName: "help"
                onClicked: view.navigator.push("HelpView")
            }

            InfoButton {
                text: "Dati fisiologici"
                iconName: "pulse"
                onClicked: view.navigator.push("PhysiologicalDataView")
            }

            InfoButton {
                text: "Link utili"
                iconName: "link"
                onClicked: view.navigator.push("LinksView")
            }

            InfoButton {
                text: "Contatti"
                iconName: "mail"
                onClicked: view.navigator.push("ContactsView")
            }

            InfoButton {
                text: "Versione"
                iconName: "device"
                onClicked: lblVersion.visible = !lblVersion.visible
            }
        }

        ContainerSkin {
            id: lblVersion

            visible: false
            padding: Style.gutter
            spacing: Style.tiny
            onYChanged: scroller.reveal(lblVersion)

            TextLabel {
                text: info.version
                textStyle: Style.rowTitle
            }

            TextLabel {
                width: lblVersion.innerWidth
                text: info.debugDeviceInfo
                textStyle: Style.hint
            }
        }
    }
}

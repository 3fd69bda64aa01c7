import QtQuick
import Tobrelle

InfoPage {
    id: view

    // The maker's web site. It is to be set before a release.
    readonly property string webSite: "https://www.tobrelle.example"

    title: "Contatti"

    Scroller {
        anchors.topMargin: Style.tiny

        ContainerSkin {
            id: card

            padding: Style.gutter
            spacing: Style.medium

            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                source: "qrc:/assets/pictures/logo.svg"
                sourceSize.height: Style.largePictureSize
            }

            TextLabel {
                width: card.innerWidth
                text: "Tobrelle"
                textStyle: Style.display
                horizontalAlignment: Text.AlignHCenter
            }

            Hint {
                width: card.innerWidth
                text: "Per domande, segnalazioni e suggerimenti sull'app visita il nostro sito. Per la salute "
                      + "del tuo pet rivolgiti sempre al tuo veterinario."
                horizontalAlignment: Text.AlignHCenter
            }

            ActionButton {
                width: card.innerWidth
                horizontalPadding: Style.tiny
                text: view.webSite
                Accessible.role: Accessible.Link
                onClicked: Device.opener.open(view.webSite)
            }
        }
    }
}

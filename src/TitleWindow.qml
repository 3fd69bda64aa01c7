import QtQuick
import Tobrelle

// The welcome of the first start after an install or an update.
ModalPopup {
    id: welcome

    component Feature: Row {
        property alias picture: picture.source
        property alias text: label.text

        width: parent.width
        spacing: Style.medium

        RoundPicture {
            id: picture

            size: Style.smallPictureSize
        }

        TextLabel {
            id: label

            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - x
            textStyle: Style.hint
        }
    }

    anchors.centerIn: parent
    topPadding: WindowInsets.top
    bottomPadding: WindowInsets.bottom + Style.gutter
    onBackKeyPressed: close()
    Component.onCompleted: {
        width = 0.98 * roomWidth
        height = 0.98 * roomHeight
        open()
    }

    // The status bar's light icons would be lost on white.
    Rectangle {
        parent: welcome.background
        width: welcome.width
        height: Math.max(0, WindowInsets.top - welcome.y)
        color: Style.primary
    }

    contentItem: Item {
        Scroller {
            id: scroller

            anchors.bottomMargin: closeButton.height
            topMargin: Math.max(0, (height - contentHeight) / 2)
            spacing: Style.medium

            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                source: "qrc:/assets/pictures/pets.svg"
                sourceSize.width: Style.illustrationWidth
            }

            TextLabel {
                width: parent.width
                text: "Ti diamo il benvenuto"
                textStyle: Style.heading
                horizontalAlignment: Text.AlignHCenter
            }

            TextLabel {
                width: parent.width
                bottomPadding: Style.tiny
                text: "Tobrelle è il libretto sanitario del tuo cane, gatto o coniglio."
                horizontalAlignment: Text.AlignHCenter
            }

            Feature {
                picture: "qrc:/assets/pictures/syringe.svg"
                text: "Annota vaccinazioni, antiparassitari e altri trattamenti."
            }

            Feature {
                picture: "qrc:/assets/pictures/calendar.svg"
                text: "Tieni d'occhio le scadenze con l'agenda e i promemoria."
            }

            Feature {
                picture: "qrc:/assets/pictures/heart.svg"
                text: "Nessuna registrazione: i dati restano sul tuo telefono."
            }
        }

        ActionButton {
            id: closeButton

            anchors.bottom: parent.bottom
            x: Style.gutter
            width: parent.width - 2 * x
            text: "Inizia"
            filled: true
            onClicked: welcome.close()
        }
    }
}

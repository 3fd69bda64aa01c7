import QtQuick
import Tobrelle

InfoPage {
    title: "Termini e condizioni"

    ContainerSkin {
        id: sheet

        anchors.fill: parent
        anchors.margins: Style.gutter
        padding: Style.small

        Item {
            width: sheet.innerWidth
            height: sheet.height - 2 * sheet.padding

            License {}
        }
    }
}

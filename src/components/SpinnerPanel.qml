import QtQuick
import Tobrelle

// The area at the foot of a screen that holds a spinner, under a row of buttons if it has any.
// Without a spinner it takes no room.
Item {
    id: panel

    property Component spinner
    property real openHeight: Math.min(Style.spinnerHeight, parent.height / 2)
    default property alias buttons: buttonRow.data

    anchors.bottom: parent.bottom
    width: parent.width
    height: spinner ? openHeight : 0
    visible: spinner !== null

    Loader {
        width: panel.width
        height: panel.openHeight
        active: panel.spinner !== null

        sourceComponent: SpinnerContainerBackground {}
    }

    Item {
        id: buttonRow

        x: Style.medium
        y: Style.small
        width: parent.width - 2 * x
        height: children.length > 0 ? Style.touchTarget : 0
    }

    Rectangle {
        anchors.centerIn: wheels
        width: parent.width - 2 * Style.small
        height: Style.touchTarget
        radius: Style.radius
        color: Style.tint
    }

    LazyItem {
        id: wheels

        anchors.horizontalCenter: parent.horizontalCenter
        y: buttonRow.y + buttonRow.height
        height: panel.openHeight - y - Style.small
        component: panel.spinner
    }
}

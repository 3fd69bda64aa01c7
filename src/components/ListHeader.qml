import QtQuick
import Tobrelle

// The strip over a deletable list: a caption, and the check box that switches its edit mode.
Item {
    property alias caption: label.text
    property alias checked: checkbox.checked
    property alias checkBoxVisible: checkbox.visible

    width: parent.width
    height: Style.touchTarget + Style.tiny

    Caption {
        id: label

        anchors.verticalCenter: checkbox.verticalCenter
        x: Style.gutter
        width: checkbox.x - x - Style.small
        topPadding: 0
    }

    CheckBox {
        id: checkbox

        anchors.right: parent.right
        anchors.rightMargin: Style.gutter
        anchors.bottom: parent.bottom
        text: "Modifica"
    }
}

import QtQuick
import QtQuick.Templates as T
import Tobrelle

T.CheckBox {
    id: box

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: Style.touchTarget
    rightPadding: Style.tiny
    leftPadding: Style.tiny + Style.iconSize + Style.small
    Accessible.name: text

    indicator: Rectangle {
        x: Style.tiny
        y: (box.height - height) / 2
        width: Style.iconSize
        height: Style.iconSize
        radius: Style.smallRadius
        color: box.checked ? Style.primary : Style.surface
        border.color: box.visualFocus ? Style.accent : Style.primary
        border.width: Style.stroke

        Icon {
            anchors.centerIn: parent
            visible: box.checked
            name: "checkmark"
            color: Style.surface
            size: Style.smallIconSize
        }
    }

    contentItem: TextLabel {
        text: box.text
        wrapMode: Text.NoWrap
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }
}

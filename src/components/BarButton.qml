import QtQuick
import QtQuick.Templates as T
import Tobrelle

// A button of the title bar: its text, or an icon for which the text is only the accessible name.
T.AbstractButton {
    id: button

    property string iconName
    property bool emphasised: false

    implicitWidth: Math.max(Style.touchTarget, iconName ? 0 : label.implicitWidth + 2 * Style.small)
    implicitHeight: Style.touchTarget
    opacity: enabled ? 1 : Style.disabledOpacity
    hoverEnabled: false
    Accessible.role: Accessible.Button
    Accessible.name: text

    background: Rectangle {
        visible: button.down || button.visualFocus
        radius: Style.radius
        color: Style.primaryPressed
    }

    Icon {
        anchors.centerIn: parent
        name: button.iconName
        color: Style.surface
    }

    TextLabel {
        id: label

        anchors.centerIn: parent
        text: button.iconName ? "" : button.text
        color: Style.surface
        font.weight: button.emphasised ? Font.Bold : Font.Normal
        Accessible.ignored: true
    }
}

import QtQuick
import QtQuick.Templates as T
import Tobrelle

// A button in the content: filled for the main action, outlined for the others. A destructive one
// takes no notice of the second tap of a double tap.
T.AbstractButton {
    id: button

    property bool filled: false
    property bool destructive: false
    readonly property color color: destructive ? Style.danger : Style.primary

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: Style.buttonHeight
    horizontalPadding: Style.gutter
    opacity: enabled ? 1 : Style.disabledOpacity
    hoverEnabled: false
    // The first tap may be what brought the button under the finger.
    containmentMask: destructive && DoubleTap.second ? nowhere : null
    Accessible.role: Accessible.Button
    Accessible.name: text

    background: Rectangle {
        readonly property bool lit: button.down || button.visualFocus

        radius: Style.radius
        color: !button.filled ? (lit ? Style.paper : Style.surface)
             : !lit ? button.color
             : button.destructive ? Style.dangerPressed : Style.primaryPressed
        border.color: button.filled ? color : Style.line
    }

    contentItem: TextLabel {
        text: button.text
        textStyle: Style.rowTitle
        color: button.filled ? Style.surface : button.color
        wrapMode: Text.NoWrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }

    Item {
        id: nowhere
    }
}

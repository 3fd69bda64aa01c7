import QtQuick
import QtQuick.Templates as T
import Tobrelle

// A button that is only a picture, and another picture while it is pressed.
T.AbstractButton {
    id: button

    property url upBorderSkin
    property url downBorderSkin

    implicitWidth: Style.iconWidth
    implicitHeight: Style.iconHeight
    opacity: enabled ? 1 : Style.disabledOpacity
    Accessible.role: Accessible.Button
    Accessible.name: text

    contentItem: Image {
        source: button.down ? button.downBorderSkin : button.upBorderSkin
        sourceSize.width: Style.iconWidth
        sourceSize.height: Style.iconHeight
    }
}

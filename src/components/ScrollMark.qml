import QtQuick
import QtQuick.Templates as T
import Tobrelle

// Shows where a scrolled text stands, while it moves or always.
T.ScrollIndicator {
    id: mark

    property bool alwaysOn: false

    implicitWidth: Style.small
    padding: Style.stroke
    visible: alwaysOn || (active && size < 1)

    contentItem: Rectangle {
        radius: width / 2
        color: Style.faint
        opacity: Style.disabledOpacity
    }
}

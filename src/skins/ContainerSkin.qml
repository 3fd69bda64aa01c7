import QtQuick
import Tobrelle

// A white box whose content is stacked from top to bottom.
Item {
    id: skin

    default property alias content: contentGroup.data
    property alias padding: contentGroup.padding
    property alias spacing: contentGroup.spacing
    readonly property real innerWidth: width - 2 * padding
    property real backgroundAlpha: 1
    property color bgFill: Style.surface
    property color strokeFill: Style.line

    width: parent.width
    implicitHeight: contentGroup.implicitHeight
    state: enabled ? "normal" : "disabled"
    states: [
        State { name: "disabled" },
        State { name: "normal" }
    ]

    Rectangle {
        id: background

        anchors.fill: parent
        radius: Style.radius
        color: Qt.alpha(skin.bgFill, skin.backgroundAlpha)
        border.color: skin.strokeFill
    }

    // Only its lower rim is drawn, so that it does not show through a translucent box.
    Item {
        id: dropDownShadow

        y: parent.height
        width: parent.width
        height: Style.stroke
        clip: true

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 2 * Style.radius
            radius: Style.radius
            color: Style.shadow
        }
    }

    Column {
        id: contentGroup

        width: parent.width
    }
}

import QtQuick
import QtQuick.Templates as T
import Tobrelle

// A row of a form: a caption over its field.
T.AbstractButton {
    id: item

    default property alias content: column.data
    readonly property int minimumHeight: 40
    // Marks the row whose value the keyboard or a spinner is editing.
    property bool current: false

    width: parent.width
    implicitHeight: Math.max(minimumHeight, implicitContentHeight + topPadding + bottomPadding)
    horizontalPadding: Style.gutter
    verticalPadding: Style.medium
    Accessible.name: text

    background: Item {
        Rectangle {
            visible: item.y > 0
            width: parent.width
            height: Style.hairline
            color: Style.line
        }

        Rectangle {
            visible: item.current
            anchors.verticalCenter: parent.verticalCenter
            x: Style.tiny
            width: Style.tiny
            height: item.availableHeight
            radius: width / 2
            color: Style.accent
        }
    }

    contentItem: Column {
        id: column

        spacing: Style.stroke

        TextLabel {
            text: item.text
            textStyle: Style.fieldCaption
            Accessible.ignored: true
        }
    }
}

import QtQuick
import Tobrelle

// The row of tabs at the foot of the window.
Rectangle {
    default property alias tabs: row.data
    readonly property real tabWidth: width / row.children.length

    height: Style.barHeight + WindowInsets.bottom
    color: Style.surface
    Accessible.role: Accessible.PageTabList

    Rectangle {
        width: parent.width
        height: Style.hairline
        color: Style.line
    }

    Row {
        id: row
    }
}

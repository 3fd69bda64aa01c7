import QtQuick
import Tobrelle

// The white sheet under the rows of a list.
Rectangle {
    required property ListView list

    parent: list.contentItem
    z: -1
    y: list.originY
    width: list.width
    height: list.contentHeight
    color: Style.surface
}

import QtQuick
import Tobrelle

// The scroller of a paged list: it moves one whole page at a time, and has no scroll bars.
ListView {
    id: scroller

    snapMode: ListView.SnapOneItem
    highlightRangeMode: ListView.StrictlyEnforceRange
    highlightMoveDuration: Style.slideDuration
    activeFocusOnTab: true
    clip: true

    // The focus highlight of the keyboard follows the scroller's whole rectangle.
    Rectangle {
        parent: scroller
        anchors.fill: parent
        z: 1
        visible: scroller.activeFocus
        color: "transparent"
        border.color: Style.accent
        border.width: Style.stroke
    }
}

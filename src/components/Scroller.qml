import QtQuick
import QtQuick.Templates as T
import Tobrelle

// Content stacked from top to bottom, which scrolls when it is taller than the room it has.
Flickable {
    id: scroller

    default property alias content: column.data
    property alias spacing: column.spacing

    // Brings an item of the content fully into view, by the shortest way.
    function reveal(item: Item) {
        const top = item.mapToItem(contentItem, 0, 0).y
        contentY = Math.min(top, Math.max(contentY, top + item.height + Style.small - height))
    }

    // Brings a tapped item near the top: the point of the tap comes to lie one item's height below it.
    function raise(item: Item, tapY: real) {
        contentY += Math.trunc(item.mapToItem(scroller, 0, tapY).y - item.height)
    }

    anchors.fill: parent
    contentHeight: column.y + column.height + Style.gutter
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.DragOverBounds
    pressDelay: Style.pressDelay
    clip: true

    T.ScrollIndicator.vertical: ScrollMark {}

    CursorFollower {
        flickable: scroller
        margin: Style.large + Style.small
    }

    Column {
        id: column

        x: Style.gutter
        y: Style.medium
        width: scroller.width - 2 * Style.gutter
        spacing: Style.tiny
    }
}

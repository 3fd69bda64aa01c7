pragma ComponentBehavior: Bound
import QtQuick
import Tobrelle

// A list whose every item is a page, with one dot for each.
Item {
    id: skin

    property alias model: scroller.model
    property alias delegate: scroller.delegate
    property string horizontalScrollPolicy: "on"
    property string verticalScrollPolicy: "off"
    property color selectionColor: Style.primary

    readonly property int indicatorSize: 16
    readonly property bool horizontal: horizontalScrollPolicy === "on" && verticalScrollPolicy !== "on"
    readonly property int currentPage: horizontal
        ? SkinMath.pageAt(scroller.contentX - scroller.originX, scroller.width)
        : SkinMath.pageAt(scroller.contentY - scroller.originY, scroller.height)

    PagedListScrollerSkin {
        id: scroller

        anchors.fill: parent
        orientation: skin.horizontal ? ListView.Horizontal : ListView.Vertical
    }

    Grid {
        id: indicator

        readonly property int length: scroller.count * skin.indicatorSize

        x: Math.floor(skin.horizontal ? (skin.width - length) / 2 : skin.width - 1.5 * skin.indicatorSize)
        y: Math.floor(skin.horizontal ? skin.height - 1.5 * skin.indicatorSize : (skin.height - length) / 2)
        columns: skin.horizontal ? scroller.count : 1
        padding: skin.indicatorSize / 4
        spacing: skin.indicatorSize / 2

        Repeater {
            model: scroller.count

            Rectangle {
                required property int index

                objectName: "dot"
                width: skin.indicatorSize / 2
                height: width
                radius: width / 2
                color: index === skin.currentPage ? skin.selectionColor : Qt.rgba(0, 0, 0, 0.25)
            }
        }
    }
}

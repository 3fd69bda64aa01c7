import QtQuick
import Tobrelle

// A list whose rows form one rounded box. A row only borrows its `item`: when the record leaves the
// list, the row sees null for the moment that it still exists.
Item {
    id: skin

    property alias model: dataGroup.model
    property alias delegate: dataGroup.delegate
    readonly property alias count: dataGroup.count
    // A list that does not scroll is as tall as its rows, to stand in a Scroller among other things.
    property bool scrolls: true
    property bool borderVisible: false
    readonly property int padding: 1
    // The room between the list's box and the edges of the screen.
    property int margin: scrolls ? Style.gutter - padding : 0

    function reveal(row: int) {
        dataGroup.positionViewAtIndex(row, ListView.Contain)
    }

    implicitWidth: 112
    implicitHeight: dataGroup.contentHeight + dataGroup.topMargin + dataGroup.bottomMargin + 2 * scroller.inset
    width: Math.max(parent.width, implicitWidth)
    opacity: enabled ? 1 : 0.5

    Item {
        id: scroller

        readonly property int inset: skin.borderVisible ? 1 : 0

        anchors.fill: parent
        anchors.margins: inset
        clip: skin.scrolls

        ListView {
            id: dataGroup

            anchors.fill: parent
            anchors.leftMargin: skin.padding + skin.margin
            anchors.rightMargin: skin.padding + skin.margin
            topMargin: skin.padding + 5 + (skin.scrolls ? Style.small : 0)
            bottomMargin: skin.padding + skin.margin
            interactive: skin.scrolls
            pressDelay: Style.pressDelay
            currentIndex: -1
            activeFocusOnTab: false

            Underlay {
                list: dataGroup
                radius: Style.radius
            }

            delegate: RoundedIconItemRenderer {
                required property MenuItem modelData

                text: modelData.label
            }
        }
    }
}

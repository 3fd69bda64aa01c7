pragma ComponentBehavior: Bound
import QtQuick
import Tobrelle

// A spinner list. It shows the row `value`, and asks for another with picked() when the user turns it
// by drag, flick, tap, mouse wheel or arrow keys. It keeps turning only while it has the focus, which
// another control, a pop-up and the navigator all take: what it shows at that moment is final.
Item {
    id: spinner

    property string label
    property alias labels: list.model
    property int value
    // The rows from this one on are shown dimmed, and cannot be picked.
    property int limit: list.count

    signal picked(int row)

    function pick(row: int) {
        picked(Math.max(0, Math.min(row, limit - 1)))
    }

    width: Style.wheelWidth
    height: parent.height
    activeFocusOnTab: true
    Accessible.role: Accessible.SpinBox
    Accessible.name: label
    Accessible.description: labels[value] ?? ""
    Accessible.onIncreaseAction: pick(value + 1)
    Accessible.onDecreaseAction: pick(value - 1)
    Keys.onDownPressed: pick(value + 1)
    Keys.onUpPressed: pick(value - 1)
    onFocusChanged: if (!focus) list.jumpToValue()

    // A value from outside ends a flick, which would otherwise go on to overwrite it.
    onValueChanged: if (!list.reporting) list.rollToValue()

    ListView {
        id: list

        property bool reporting: false

        function rollToValue() {
            reporting = true
            cancelFlick()
            currentIndex = spinner.value
            reporting = false
        }

        function jumpToValue() {
            rollToValue()
            positionViewAtIndex(currentIndex, ListView.Center)
        }

        anchors.fill: parent
        clip: true
        currentIndex: spinner.value
        snapMode: ListView.SnapToItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        preferredHighlightBegin: (height - Style.touchTarget) / 2
        preferredHighlightEnd: preferredHighlightBegin + Style.touchTarget
        highlightMoveDuration: Style.quickDuration
        highlightMoveVelocity: -1
        keyNavigationEnabled: false
        cacheBuffer: 0

        // Left to itself, a list of Qt 6.8 would open on its first row and roll from there.
        Component.onCompleted: jumpToValue()
        onMovementStarted: spinner.forceActiveFocus()
        onMovementEnded: currentIndex = spinner.value
        onCurrentIndexChanged: {
            if (!moving || reporting || !spinner.focus)
                return
            reporting = true
            spinner.pick(currentIndex)
            reporting = false
        }

        delegate: TextLabel {
            id: entry

            required property int index
            required property string modelData

            width: spinner.width
            height: Style.touchTarget
            text: modelData
            textStyle: Style.rowTitle
            color: index >= spinner.limit ? Style.line : ListView.isCurrentItem ? Style.primary : Style.muted
            font.weight: ListView.isCurrentItem ? Font.Bold : Font.Normal
            wrapMode: Text.NoWrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            Accessible.ignored: true

            MouseArea {
                anchors.fill: parent
                onClicked: spinner.pick(entry.index)
            }
        }
    }

    // One row for each notch, where the list's own handling would fling it.
    MouseArea {
        readonly property int notch: 120
        property int turned: 0

        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        onWheel: event => {
            turned += event.angleDelta.y
            const rows = Math.trunc(turned / notch)
            turned -= rows * notch
            if (rows !== 0)
                spinner.pick(spinner.value - rows)
        }
    }
}

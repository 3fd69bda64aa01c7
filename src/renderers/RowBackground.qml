import QtQuick
import Tobrelle

// The background of a row. Qt's rectangle rounds all its corners or none, so the first and the last
// row of a box draw a longer rectangle and clip its unwanted end.
Item {
    id: background

    required property RowStyle rowStyle
    property int row
    property bool last
    property bool selected
    property bool down

    readonly property bool rounded: rowStyle.borderStyle === "rounded"
    readonly property real topRadius: rounded && row === 0 ? rowStyle.cornerRadius : 0
    readonly property real bottomRadius: rounded && last ? rowStyle.cornerRadius : 0
    readonly property real above: topRadius === 0 ? bottomRadius : 0
    readonly property real below: bottomRadius === 0 ? topRadius : 0
    readonly property color color: down && rowStyle.downColor.a > 0 ? rowStyle.downColor
        : selected ? rowStyle.selectionColor
        : SkinMath.alternatingColor(rowStyle.alternatingItemColors, row)

    clip: above + below > 0

    Rectangle {
        id: box

        y: -background.above
        width: parent.width
        // The lower border is the next row's upper one, except on the last row.
        height: parent.height + background.above + background.below + (background.last ? 0 : border.width)
        radius: Math.max(background.topRadius, background.bottomRadius)
        color: Qt.alpha(background.color, background.color.a * background.rowStyle.backgroundAlpha)
        gradient: background.selected || background.down ? shading : null
        border.width: background.rounded ? background.rowStyle.borderWeight : 0
        border.color: background.rowStyle.borderColor
    }

    Rectangle {
        visible: !background.rounded || background.above > 0
        width: parent.width
        height: background.rowStyle.borderWeight
        color: background.rowStyle.borderColor
    }

    Rectangle {
        visible: !background.rounded && background.last
        anchors.bottom: parent.bottom
        width: parent.width
        height: background.rowStyle.borderWeight
        color: background.rowStyle.borderColor
    }

    Gradient {
        id: shading

        GradientStop {
            position: background.above / box.height
            color: Qt.alpha(background.color, background.rowStyle.backgroundAlpha)
        }
        GradientStop {
            position: (background.above + background.height) / box.height
            color: Qt.alpha(SkinMath.darkened(background.color), background.rowStyle.backgroundAlpha)
        }
    }
}

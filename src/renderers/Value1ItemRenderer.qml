import QtQuick
import Tobrelle

// A row of two columns: the title on the left, its value on the right.
ItemRenderer {
    id: row

    property string valueLabel
    property TextStyle messageStyle: Style.value1ItemRendererMessageLabel

    readonly property int columnWidth: Math.floor(Math.floor(Math.max(availableWidth, 0)) / 2)
    readonly property real alignment: rowStyle.verticalAlign === "top" ? 0
                                    : rowStyle.verticalAlign === "bottom" ? 1 : 0.5

    component Cell: TextLabel {
        property real alignment

        y: Math.round(alignment * (parent.height - height))
        wrapMode: Text.NoWrap
        color: enabled ? textStyle.color : "#CCCCCC"
        Accessible.ignored: true
    }

    rowStyle: Style.roundedRows
    implicitWidth: title.implicitWidth + value.implicitWidth + 2 * (leftPadding + rightPadding)
    Accessible.description: valueLabel

    contentItem: Item {
        implicitHeight: value.implicitHeight

        Cell {
            id: title

            width: row.columnWidth
            alignment: row.alignment
            text: row.text
            textStyle: Style.rowTitle
        }

        Cell {
            id: value

            x: parent.width - implicitWidth
            width: row.columnWidth
            alignment: row.alignment
            text: row.valueLabel
            textStyle: row.messageStyle
        }
    }
}

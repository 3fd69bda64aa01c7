import QtQuick
import QtQuick.Templates as T
import Tobrelle

// What all rows of lists share. A tap never selects a row by itself: `selected` is the screen's to set.
T.AbstractButton {
    id: row

    required property int index
    property bool selected: false
    property RowStyle rowStyle: Style.plainRows

    width: ListView.view.width
    implicitHeight: Math.max(Style.rowHeight, implicitContentHeight + topPadding + bottomPadding)
    leftPadding: rowStyle.paddingLeft
    rightPadding: rowStyle.paddingRight
    topPadding: rowStyle.paddingTop
    bottomPadding: rowStyle.paddingBottom
    hoverEnabled: false
    Accessible.role: Accessible.ListItem
    Accessible.name: text
    Accessible.selected: selected

    background: RowBackground {
        rowStyle: row.rowStyle
        row: row.index
        last: row.index === row.ListView.view.count - 1
        selected: row.selected || row.visualFocus
        down: row.down
    }
}

import QtQuick

// A named style for the rows of a list.
QtObject {
    property real backgroundAlpha: 1
    // Left transparent, a pressed row keeps its colour and only takes the shading.
    property color downColor: "transparent"
    property color selectionColor
    property list<string> alternatingItemColors
    // "rounded" makes the rows one rounded box; anything else, plain rows between separators.
    property string borderStyle
    property real cornerRadius
    property real borderWeight
    property color borderColor
    property real paddingLeft
    property real paddingRight
    property real paddingTop
    property real paddingBottom
    property string verticalAlign: "middle"
}

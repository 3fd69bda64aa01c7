import QtQuick

// A named text style of the style sheet.
QtObject {
    property int size
    property int weight: Font.Normal
    property color color
}

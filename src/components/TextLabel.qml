import QtQuick
import Tobrelle

// Text in one of the style sheet's styles. It never interprets markup: much of it is the user's own.
Text {
    property TextStyle textStyle: Style.body

    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    elide: Text.ElideRight
    font.pixelSize: textStyle.size
    font.weight: textStyle.weight
    color: textStyle.color
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}

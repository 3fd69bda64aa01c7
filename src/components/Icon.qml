import QtQuick
import Tobrelle

// One of the line icons, in any colour.
Image {
    property string name
    property color color: Style.primary
    property int size: Style.iconSize

    width: size
    height: size
    sourceSize.width: size
    sourceSize.height: size
    source: name ? "image://icon/" + name + "/" + color.toString().slice(1) : ""
}

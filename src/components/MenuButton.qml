import QtQuick
import Tobrelle

// Stands after a screen's rows, and opens its view menu.
ActionButton {
    width: parent.width
    implicitHeight: Style.buttonHeight + topInset
    topInset: Style.medium
    topPadding: topInset
    text: "Altre azioni"
}

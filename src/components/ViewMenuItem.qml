import QtQuick
import QtQuick.Templates as T
import Tobrelle

ActionButton {
    required property T.Popup menu

    signal triggered

    width: menu.availableWidth
    filled: true
    Accessible.role: Accessible.MenuItem
    onClicked: {
        menu.close()
        triggered()
    }
}

import QtQuick
import QtQuick.Templates as T
import Tobrelle

// A screen's menu of further actions, at the foot of the window. Its entries are ViewMenuItems.
ModalPopup {
    id: menu

    default property alias entries: entryColumn.data

    x: Style.small
    y: roomHeight - height - Style.small - WindowInsets.bottom
    width: roomWidth - 2 * x
    padding: Style.medium
    closePolicy: T.Popup.CloseOnPressOutside
    onBackKeyPressed: close()

    contentItem: Column {
        spacing: Style.gutter
        Accessible.role: Accessible.PopupMenu

        Column {
            id: entryColumn

            spacing: Style.small
        }

        ViewMenuItem {
            menu: menu
            text: "Chiudi"
            filled: false
        }
    }
}

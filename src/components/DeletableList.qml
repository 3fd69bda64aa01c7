import QtQuick
import QtQuick.Templates as T
import Tobrelle

// A list of DeletableItemRenderers. In edit mode a tap on a row's edit icon brings up its "Delete"
// button, and a tap anywhere else withdraws it. Taking the row out of the data is left to the screen,
// which alone knows whether the deletion went through.
RoundedListSkin {
    id: list

    property bool editMode: false

    function offerDeletion(row: Item) {
        confirmation.parent = row
        confirmation.open()
    }

    ModalPopup {
        id: confirmation

        x: parent ? parent.width - width - Style.small : 0
        y: parent ? (parent.height - height) / 2 : 0
        dim: false
        closePolicy: T.Popup.CloseOnPressOutside
        onBackKeyPressed: close()

        contentItem: ActionButton {
            implicitHeight: Style.touchTarget
            text: "Delete"
            filled: true
            destructive: true
            onClicked: {
                const row = confirmation.parent
                confirmation.close()
                row.deleteConfirmed()
            }
        }
    }
}

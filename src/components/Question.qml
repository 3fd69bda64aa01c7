import QtQuick
import Tobrelle

// A centred dialog: a title, a message, and the buttons given to it, one under the other.
ModalPopup {
    id: dialog

    property string title
    property string message
    default property alias buttons: column.data
    readonly property real buttonWidth: availableWidth

    anchors.centerIn: parent
    width: Math.min(roomWidth - 2 * Style.medium, Style.dialogWidth)
    padding: Style.gutter

    contentItem: Column {
        id: column

        spacing: Style.small
        Accessible.role: Accessible.Dialog
        Accessible.name: dialog.title

        TextLabel {
            width: parent.width
            topPadding: Style.small
            text: dialog.title
            textStyle: Style.heading
            horizontalAlignment: Text.AlignHCenter
        }

        Hint {
            padding: 0
            bottomPadding: Style.medium
            text: dialog.message
            maximumLineCount: 12
            horizontalAlignment: Text.AlignHCenter
        }
    }
}

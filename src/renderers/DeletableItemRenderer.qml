pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Tobrelle

// A row of a DeletableList. In edit mode it trades its decorator for the edit icon, and opens nothing.
RoundedIconItemRenderer {
    id: row

    required property DeletableList list

    signal opened
    signal deleteConfirmed

    leftPadding: list.editMode ? Style.touchTarget + Style.tiny : rowStyle.paddingLeft
    decorator: "disclosure"
    decoratorVisible: !list.editMode
    onClicked: if (!list.editMode) opened()

    LazyItem {
        active: row.list.editMode

        component: T.AbstractButton {
            width: row.leftPadding
            height: row.height
            text: "Elimina " + row.text
            Accessible.role: Accessible.Button
            Accessible.name: text
            onClicked: row.list.offerDeletion(row)

            Icon {
                anchors.centerIn: parent
                name: "remove"
                color: Style.danger
            }
        }
    }
}

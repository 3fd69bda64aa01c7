pragma ComponentBehavior: Bound
import QtQuick
import Tobrelle

// What stands in the place of a list or a record when there is nothing to show.
LazyItem {
    id: empty

    // The list that it stands in for, if any. A list that could not be read is not called empty.
    property ObjectList list
    property url picture
    property string title
    property string text
    readonly property bool unreadable: list !== null && !list.available

    anchors.centerIn: parent
    width: Math.min(parent.width - 2 * Style.large, Style.dialogWidth)
    active: list !== null && list.count === 0

    component: Column {
        width: empty.width
        spacing: Style.small
        bottomPadding: Style.large

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            source: empty.unreadable ? "qrc:/assets/pictures/warning.svg" : empty.picture
            sourceSize.height: Style.largePictureSize
        }

        TextLabel {
            width: parent.width
            topPadding: Style.small
            text: empty.unreadable ? "Elenco non disponibile" : empty.title
            textStyle: Style.heading
            horizontalAlignment: Text.AlignHCenter
        }

        Hint {
            text: empty.unreadable ? "Non è stato possibile leggerlo. Riprova tra poco." : empty.text
            horizontalAlignment: Text.AlignHCenter
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Tobrelle

EditorView {
    title: "Orari"
    presenter: WeekdayChooser { id: chooser }
    onActivated: daysOfWeekList.reveal(chooser.selectedIndex)
    onSaveClicked: chooser.save()
    onCancelClicked: navigator.pop()

    RoundedListSkin {
        id: daysOfWeekList

        anchors.fill: parent
        model: chooser.weekdayNames

        delegate: CheckedItemRenderer {
            required property string modelData

            text: modelData
            selected: index === chooser.selectedIndex
            onClicked: chooser.selectedIndex = index
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Tobrelle

EditorView {
    id: view

    property VeterinaryPM model
    readonly property list<MenuItem> items: [
        MenuItem {
            key: "dayOfWeek"
            label: "Giorno"
            message: editor.dayLabel
            viewClass: "SelectDayOfWeekView"
            decorator: "disclosure"
        },
        MenuItem { key: "fromTime"; label: "Dalle"; message: editor.fromLabel },
        MenuItem { key: "toTime"; label: "Alle"; message: editor.toLabel }
    ]

    title: "Orario"
    retained: true
    presenter: TimesEditPresenter { id: editor }
    onBackKeyPressed: model.cancelEditVeterinaryTime()
    onCancelClicked: navigator.pressBackKey()
    onSaveClicked: {
        model.saveVeterinaryTime()
        navigator.pop()
    }

    ListView {
        id: timesList

        anchors.fill: parent
        anchors.bottomMargin: spinnerArea.height
        topMargin: Style.medium
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        model: view.items

        Underlay {
            list: timesList
        }

        delegate: IconItemRenderer {
            required property MenuItem modelData

            text: modelData.label
            message: modelData.message
            decorator: modelData.decorator
            selected: modelData.key === editor.selectedKey
            onClicked: editor.tapRow(modelData.key, modelData.viewClass)
        }
    }

    SpinnerPanel {
        id: spinnerArea

        spinner: TimeSpinner {
            id: timeSpinner

            value: editor.spinnerValue
            onEdited: moment => editor.spinnerValue = moment
        }
    }
}

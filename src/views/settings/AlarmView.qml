pragma ComponentBehavior: Bound
import QtQuick
import Tobrelle

EditorView {
    id: view

    readonly property list<MenuItem> items: [
        MenuItem { key: "daysAlarm"; label: "Giorni prima"; message: editor.daysLabel },
        MenuItem { key: "daysHours"; label: "Ora dell'avviso"; message: editor.alarm.hourLabel }
    ]
    property string selectedKey

    title: "Promemoria"
    presenter: AlarmPresenter { id: editor }
    onSaveClicked: editor.saveAndClose()
    onCancelClicked: navigator.pop()
    onRemoved: editor.leave()
    states: [
        State { name: "normal"; when: view.selectedKey === "" },
        State {
            name: "showDaysSpinner"
            when: view.selectedKey === "daysAlarm"
            PropertyChanges { spinnerGroup.spinner: daysSpinner }
        },
        State {
            name: "showTimeSpinner"
            when: view.selectedKey === "daysHours"
            PropertyChanges { spinnerGroup.spinner: hourSpinner }
        }
    ]

    Scroller {
        anchors.bottomMargin: spinnerGroup.height

        Caption {
            text: editor.alarm.label
        }

        RoundedListSkin {
            id: dataList

            scrolls: false
            model: view.items

            delegate: Value1ItemRenderer {
                required property MenuItem modelData

                text: modelData.label
                valueLabel: modelData.message
                selected: modelData.key === view.selectedKey
                onClicked: view.selectedKey = modelData.key
            }
        }

        CheckBox {
            id: enableReminder

            text: "Promemoria attivo"
            checked: editor.alarm.enabled
            onToggled: editor.alarm.enabled = checked
        }
    }

    SpinnerPanel {
        id: spinnerGroup
    }

    Component {
        id: daysSpinner

        Wheel {
            width: Style.illustrationWidth
            label: "Giorni"
            labels: editor.dayChoices
            value: editor.daysIndex
            onPicked: row => editor.daysIndex = row
        }
    }

    Component {
        id: hourSpinner

        TimeSpinner {
            value: editor.alarm.time
            onEdited: moment => editor.alarm.time = moment
        }
    }
}

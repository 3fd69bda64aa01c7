pragma ComponentBehavior: Bound
import QtQuick
import Tobrelle

EditorView {
    id: view

    readonly property list<MenuItem> itemsGeneralExt: [
        MenuItem {
            key: "listType"
            label: "Tipo"
            message: editor.medicalApplication?.label ?? ""
            viewClass: "SelectFromListView"
        },
        Notes {
            message: editor.medicalApplication?.notes ?? ""
        }
    ]

    readonly property list<MenuItem> itemsGeneralBase: [
        Notes {
            message: editor.medicalApplication?.notes ?? ""
        }
    ]

    readonly property list<MenuItem> itemsDate: [
        MenuItem { id: menuItemDateExpected; key: "dateExpected"; label: "Prevista"; message: editor.dateExpectedLabel },
        MenuItem { key: "dateExecuted"; label: "Effettuata"; message: editor.dateExecutedLabel }
    ]

    component Notes: MenuItem {
        key: "notes"
        label: "Note"
        viewClass: "NotesView"
    }

    title: editor.context.titleEditView
    presenter: EditPresenter {
        id: editor

        onSaved: addNewAppointmentPopup.open()
    }
    state: editor.selectedDateKey ? "dateSelector" : "normal"
    states: [
        State { name: "normal" },
        State { name: "dateSelector" }
    ]

    // Without an intervention the model would store the pet instead.
    saveEnabled: editor.medicalApplication !== null
    onSaveClicked: editor.save()
    onCancelClicked: editor.cancel()
    onBackKeyPressed: editor.cancel()

    Scroller {
        id: scroller

        anchors.bottomMargin: grpSpinner.height

        Caption {
            text: editor.petName
        }

        RoundedListSkin {
            id: dataListGeneral

            scrolls: false
            model: editor.hasType ? view.itemsGeneralExt : view.itemsGeneralBase

            delegate: MenuItemRenderer {
                emptyMessage: editor.hasType ? "Nessuna nota" : "Scrivi qui di che trattamento si tratta"
                messageLines: 3
                onClicked: editor.openSubScreen(modelData.viewClass)
            }
        }

        Caption {
            text: "Date"
        }

        RoundedListSkin {
            id: dataListDate

            scrolls: false
            model: view.itemsDate

            delegate: Value1ItemRenderer {
                required property MenuItem modelData

                text: modelData.label
                valueLabel: modelData.message
                enabled: modelData.enabled
                selected: modelData.key === editor.selectedDateKey
                onClicked: {
                    editor.selectDate(modelData.key)
                    scroller.reveal(dataListDate)
                }
            }
        }

        Hint {
            id: lblDateHelpMsg

            topPadding: Style.small
            text: editor.dateHelpMsg
        }
    }

    SpinnerPanel {
        id: grpSpinner

        openHeight: parent.height / 2
        spinner: view.state === "dateSelector" ? spinners : null

        ActionButton {
            id: btnDateCancel

            height: parent.height
            text: "Rimuovi data"
            destructive: true
            onClicked: editor.removeDate()
        }

        ActionButton {
            id: btnDateDone

            anchors.right: parent.right
            height: parent.height
            text: "Fatto"
            filled: true
            onClicked: editor.confirmDate()
        }
    }

    Component {
        id: spinners

        Row {
            height: parent.height

            DateSpinner {
                id: dateSpinner

                value: editor.spinnerValue
                onEdited: moment => editor.updateDateValue(moment, timeSpinner.value)
            }

            TimeSpinner {
                id: timeSpinner

                wheelWidth: Style.narrowWheelWidth
                value: editor.spinnerValue
                onEdited: moment => editor.updateDateValue(dateSpinner.value, moment)
            }
        }
    }

    Question {
        id: addNewAppointmentPopup

        function finish() {
            close()
            view.navigator.pop()
        }

        title: "Salvataggio"
        message: editor.msgLabelNewAppointmentPopup
        onBackKeyPressed: finish()

        ActionButton {
            id: btnSaveAndAddAppointment

            width: addNewAppointmentPopup.buttonWidth
            text: "Sì, aggiungi"
            onClicked: {
                addNewAppointmentPopup.close()
                editor.addAnother()
            }
        }

        ActionButton {
            id: btnSaveAppointment

            width: addNewAppointmentPopup.buttonWidth
            text: "No, ho finito"
            filled: true
            onClicked: addNewAppointmentPopup.finish()
        }
    }
}

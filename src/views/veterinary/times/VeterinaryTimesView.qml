pragma ComponentBehavior: Bound
import QtQuick
import Tobrelle

View {
    id: view

    property VeterinaryPM model

    title: "Orari"
    tabBarVisible: false
    presenter: TimesPresenter { id: times }

    navigationContent: BarButton {
        text: "Annulla"
        onClicked: {
            view.model.cancelEditVeterinaryTime()
            view.navigator.pop()
        }
    }

    actionContent: BarButton {
        id: btnAdd

        text: "Aggiungi"
        iconName: "add"
        enabled: times.times !== null
        onClicked: {
            view.model.createNewVeterinaryTime()
            view.navigator.push("VeterinaryTimesEditView")
        }
    }

    ListHeader {
        id: toggleEditMode

        caption: view.model.selectedVeterinary?.fullNameWithTitle ?? ""
        checkBoxVisible: timesList.count > 0
    }

    DeletableList {
        id: timesList

        anchors.fill: parent
        anchors.topMargin: toggleEditMode.height
        editMode: toggleEditMode.checked
        model: times.times

        delegate: DeletableItemRenderer {
            required property VeterinaryTime item

            list: timesList
            text: times.label(item)
            titleStyle: Style.smallRowTitle
            onDeleteConfirmed: times.remove(item)
            onOpened: {
                view.model.editVeterinaryTime(item)
                view.navigator.push("VeterinaryTimesEditView")
            }
        }
    }

    EmptyState {
        list: times.times
        picture: "qrc:/assets/pictures/clock.svg"
        title: "Nessun orario"
        text: "Tocca + per aggiungere una fascia di apertura dell'ambulatorio."
    }

    NoVeterinarySelected {
        active: times.times === null
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Tobrelle

View {
    id: view

    title: interventions.context.titleListView
    tabBarVisible: false
    presenter: InterventionListPresenter { id: interventions }

    navigationContent: BackButton {
        onClicked: view.navigator.pop()
    }

    actionContent: BarButton {
        id: btnAdd

        visible: interventions.canAdd
        text: "Aggiungi"
        iconName: "add"
        onClicked: interventions.add()
    }

    ListHeader {
        id: header

        caption: interventions.pet?.name ?? "Nessun pet selezionato"
        checkBoxVisible: dataList.count > 0
    }

    DeletableList {
        id: dataList

        anchors.fill: parent
        anchors.topMargin: header.height
        editMode: header.checked
        model: interventions.listDataProvider

        delegate: DeletableItemRenderer {
            required property BaseMedicalApplication item

            list: dataList
            rowStyle: Style.interventionRows
            text: item?.label ?? ""
            message: item?.message ?? ""
            messageStyle: Style.messageLabel
            overdue: item?.isExpired ?? false
            onOpened: interventions.open(item)
            onDeleteConfirmed: interventions.remove(item)
        }
    }

    EmptyState {
        list: interventions.listDataProvider
        picture: "qrc:/assets/pictures/syringe.svg"
        title: "Nessun intervento"
        text: interventions.canAdd ? "Tocca + per registrarne uno già fatto o per programmare il prossimo."
                                   : "Qui troverai insieme vaccinazioni, antiparassitari e altri trattamenti."
    }
}

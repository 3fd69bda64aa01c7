pragma ComponentBehavior: Bound
import QtQuick
import Tobrelle

View {
    id: view

    title: "Agenda Appuntamenti"
    retained: true
    decorated: true
    presenter: HealthCardPresenter { id: agenda }
    onActivated: agenda.reload()

    navigationContent: BarButton {
        text: "Promemoria"
        iconName: "alarm"
        onClicked: view.navigator.push("SettingsView")
    }

    RoundedListSkin {
        id: dataList

        anchors.fill: parent
        model: agenda.list

        delegate: RoundedIconItemRenderer {
            required property BaseMedicalApplication item

            text: agenda.label(item)
            message: item?.message ?? ""
            overdue: item?.isExpired ?? false
            decorator: "disclosure"
            onClicked: agenda.open(item)
        }
    }

    EmptyState {
        list: agenda.list
        picture: "qrc:/assets/pictures/calendar.svg"
        title: "Nessun appuntamento"
        text: "Qui compaiono gli interventi ancora da effettuare di tutti i tuoi pet."
    }
}

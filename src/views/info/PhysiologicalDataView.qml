pragma ComponentBehavior: Bound
import QtQuick
import Tobrelle

InfoPage {
    id: view

    readonly property list<MenuItem> items: [
        Species { label: values.dog.species; data: values.dog },
        Species { label: values.cat.species; data: values.cat },
        Species { label: values.rabbit.species; data: values.rabbit }
    ]

    component Species: MenuItem {
        viewClass: "PhysiologicalDataDetailView"
    }

    title: "Dati fisiologici"
    presenter: PhysiologicalDataPresenter { id: values }

    RoundedListSkin {
        id: list

        anchors.fill: parent
        model: view.items

        delegate: MenuItemRenderer {
            decorator: "detail"
            onClicked: view.open(modelData)
        }
    }
}

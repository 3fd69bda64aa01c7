pragma ComponentBehavior: Bound
import QtQuick
import Tobrelle

EditorView {
    title: chooser.context.titleSelectFromListView
    presenter: TypeChooser { id: chooser }
    onActivated: dataList.reveal(chooser.selectedIndex)
    onSaveClicked: chooser.save()
    onCancelClicked: navigator.pop()

    RoundedListSkin {
        id: dataList

        anchors.fill: parent
        model: chooser.items

        delegate: CheckedItemRenderer {
            required property BaseType item

            text: item?.label ?? ""
            selected: index === chooser.selectedIndex
            onClicked: chooser.selectedIndex = index
        }
    }

    EmptyState {
        list: chooser.items
        picture: "qrc:/assets/pictures/syringe.svg"
        title: "Nessun tipo disponibile"
        text: "La specie di questo pet non è nota. Puoi descrivere l'intervento nelle note."
    }
}

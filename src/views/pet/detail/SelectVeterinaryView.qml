pragma ComponentBehavior: Bound
import QtQuick
import Tobrelle

EditorView {
    id: view

    property ZorvelPM model

    title: "Veterinario"
    tabBarVisible: true
    presenter: VeterinaryChooser { id: chooser }
    // Saved from a directory that could not be read, the pet would lose its veterinarian.
    saveEnabled: chooser.items.available
    onSaveClicked: chooser.save()
    onCancelClicked: {
        model.cancel()
        navigator.pop()
    }

    Scroller {
        Caption {
            text: view.model.selectedZorvel?.name ?? "Nessun pet selezionato"
        }

        RoundedListSkin {
            id: dataList

            scrolls: false
            model: chooser.items

            delegate: CheckedItemRenderer {
                required property Veterinary item

                text: item?.fullNameWithTitle ?? ""
                selected: index === chooser.selectedIndex
                onClicked: chooser.selectedIndex = index
            }
        }
    }

    EmptyState {
        id: lblEmptyList

        list: chooser.items
        picture: "qrc:/assets/pictures/veterinary.svg"
        title: "La rubrica è vuota"
        text: "Aggiungi un veterinario nella sezione Veterinari, poi torna qui per sceglierlo."
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Tobrelle

WizardStep {
    id: view

    title: "Specie"
    presenter: SpeciesChooser { id: chooser }
    onNextClicked: navigator.push("NewPetStep3View")

    Scroller {
        visible: view.hasPet

        Caption {
            text: "Passo 2 di 3"
        }

        RoundedListSkin {
            id: dataList

            scrolls: false
            model: chooser.items

            delegate: CheckedItemRenderer {
                required property PetType item

                text: item?.label ?? ""
                iconSource: item?.defaultIcon ?? ""
                iconSize: Style.pictureSize
                selected: index === chooser.selectedIndex
                onClicked: chooser.choose(index)
            }
        }

        Hint {
            text: "Dalla specie dipendono i vaccini e gli antiparassitari tra cui potrai scegliere."
        }
    }
}

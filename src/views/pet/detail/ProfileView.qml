pragma ComponentBehavior: Bound
import QtQuick
import Tobrelle

View {
    id: view

    readonly property list<MenuItem> menuItemsGeneral: [
        MenuItem {
            label: profile.pet?.name ?? ""
            message: profile.pet?.fullMessage ?? ""
            icon: profile.pet
            viewClass: "EditProfileView"
        },
        MenuItem {
            label: "Cartella clinica"
            message: "Malattie, allergie, visite"
            icon: "qrc:/assets/pictures/record.svg"
            viewClass: "ClinicHistoryView"
        }
    ]

    readonly property list<MenuItem> menuItemsInterventios: [
        Interventions { label: "Vaccinazioni"; context: profile.interventionContext("vaccinations") },
        Interventions { label: "Antiparassitari"; context: profile.interventionContext("pesticides") },
        Interventions { label: "Altri trattamenti"; context: profile.interventionContext("treatments") },
        Interventions { label: "Tutti gli interventi"; context: profile.interventionContext("allTreatments") }
    ]

    readonly property list<MenuItem> menuItemsVeterinary: [
        MenuItem {
            label: "Scegli il veterinario"
            message: profile.veterinaryName || "Nessun veterinario scelto"
            viewClass: "SelectVeterinaryView"
        },
        MenuItem {
            label: "Scheda del veterinario"
            message: profile.veterinaryContacts
            enabled: profile.veterinaryName !== ""
            viewClass: "VeterinaryView"
            data: profile.veterinary
            context: "petProfile"
        }
    ]

    component Interventions: MenuItem {
        viewClass: "InterventionListView"
    }

    title: "Dati Generali Pet"
    presenter: ProfilePresenter { id: profile }

    navigationContent: BackButton {
        id: btnBack

        onClicked: view.navigator.pop()
    }

    Scroller {
        visible: profile.pet !== null

        RoundedListSkin {
            id: subItemListGeneral

            scrolls: false
            model: view.menuItemsGeneral

            delegate: MenuItemRenderer {
                iconSize: Style.pictureSize
                onClicked: view.open(modelData)
            }
        }

        Caption {
            text: "Libretto sanitario"
        }

        RoundedListSkin {
            id: subItemListIntervention

            scrolls: false
            model: view.menuItemsInterventios

            delegate: MenuItemRenderer {
                onClicked: view.open(modelData)
            }
        }

        Caption {
            text: "Veterinario"
        }

        RoundedListSkin {
            id: subItemListVeterinary

            scrolls: false
            model: view.menuItemsVeterinary

            delegate: MenuItemRenderer {
                onClicked: view.open(modelData)
            }
        }

        MenuButton {
            onClicked: viewMenu.open()
        }
    }

    NoPetSelected {
        active: profile.pet === null
    }

    ViewMenu {
        id: viewMenu

        ViewMenuItem {
            id: btnMenuDelete

            menu: viewMenu
            text: "Elimina pet"
            destructive: true
            onTriggered: profile.deletePet()
        }
    }
}

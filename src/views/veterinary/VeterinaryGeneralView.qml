import QtQuick
import Tobrelle

VeterinaryEditor {
    id: view

    title: "Nuovo Veterinario"

    ContainerSkin {
        FormInput {
            id: txtName

            text: "Nome"
            value: view.veterinary?.name ?? ""
            onEdited: text => view.veterinary.name = text
        }

        FormInput {
            id: txtSurname

            text: "Cognome"
            value: view.veterinary?.surname ?? ""
            onEdited: text => view.veterinary.surname = text
        }
    }

    Hint {
        text: "Contatti, indirizzo e orari si inseriscono dalla scheda del veterinario."
    }
}

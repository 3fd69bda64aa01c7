import QtQuick
import Tobrelle

// Stands in for a screen's content when the other tab has cleared the shared selection.
EmptyState {
    picture: "qrc:/assets/pictures/veterinary.svg"
    title: "Nessun veterinario selezionato"
    text: "Torna indietro e scegline uno."
}

import QtQuick
import Tobrelle

// Stands in for a screen's content when its pet is gone, or could not be read.
EmptyState {
    picture: "qrc:/assets/pictures/paw.svg"
    title: "Nessun pet selezionato"
    text: "Torna all'elenco e scegline uno."
}

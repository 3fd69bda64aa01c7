import QtQuick
import Tobrelle

// The frame of the pages that the information tab opens.
View {
    id: view

    decorated: true

    navigationContent: BackButton {
        onClicked: view.navigator.pop()
    }
}

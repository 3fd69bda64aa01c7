import QtQuick
import Tobrelle

// A row of a form whose value is changed with a spinner.
FormItemSkin {
    property alias value: label.text

    Accessible.role: Accessible.Button
    Accessible.description: value

    TextLabel {
        id: label

        Accessible.ignored: true
    }
}

import QtQuick
import Tobrelle

// A message with one confirming button.
Question {
    id: alert

    signal confirmed

    onBackKeyPressed: confirmed()

    ActionButton {
        width: alert.buttonWidth
        text: "OK"
        filled: true
        onClicked: alert.confirmed()
    }
}

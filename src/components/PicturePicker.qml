import QtQuick
import QtQuick.Dialogs
import Tobrelle

// The system's picker, opened on the device's pictures as soon as it is loaded.
Item {
    Component.onCompleted: dialog.open()

    FileDialog {
        id: dialog

        title: "Scegli una foto"
        currentFolder: Device.pictures.picturesFolder
        nameFilters: ["Immagini (*.jpg *.jpeg *.png *.bmp *.gif *.JPG *.JPEG *.PNG)"]
        acceptLabel: "Scegli"
        rejectLabel: "Annulla"
        onAccepted: Device.pictures.pictureChosen(selectedFile)
    }
}

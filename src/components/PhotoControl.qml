import QtQuick
import QtQuick.Templates as T
import Tobrelle

// Shows a picture, and gets a new one from the camera or from the device's pictures. Viewfinder and
// picker open over the screen, which stays the active one meanwhile.
T.AbstractButton {
    id: control

    property alias source: picture.source

    signal photoObtained(var photo)

    function takePhoto() {
        Device.pictures.takePhoto()
    }

    function browseForPhoto() {
        Device.pictures.browseForPhoto()
    }

    function fail(message: string) {
        alert.message = message
        alert.open()
    }

    implicitWidth: picture.width
    implicitHeight: picture.height
    text: "Foto"
    Accessible.role: Accessible.Button
    Accessible.name: text
    state: "viewMode"
    states: [
        State { name: "viewMode" },
        State { name: "editMode" }
    ]

    RoundPicture {
        id: picture

        size: Style.largePictureSize
    }

    Rectangle {
        visible: control.state === "editMode"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: Style.tabIconSize
        height: width
        radius: width / 2
        color: Style.accent
        border.color: Style.paper
        border.width: Style.stroke

        Icon {
            anchors.centerIn: parent
            name: "camera"
            color: Style.ink
            size: Style.smallIconSize
        }
    }

    PhotoReader {
        id: reader

        onPhotoRead: photo => control.photoObtained(photo)
        onFailed: message => control.fail(message)
    }

    // By address rather than by type, so that their modules are loaded only when they are needed.
    Loader {
        id: sheet

        function show(file: string) {
            source = ""
            source = file
        }
    }

    Connections {
        target: Device.pictures

        function onViewfinderRequested() { sheet.show("CameraSheet.qml") }
        function onPickerRequested() { sheet.show("PicturePicker.qml") }
        function onPictureChosen(file: url) { reader.read(file) }
        function onCameraUnavailable() { control.fail("Non è disponibile nessuna fotocamera.") }
        function onPermissionRefused() {
            control.fail("Tobrelle non ha il permesso di usare la fotocamera. "
                         + "Puoi concederlo nelle impostazioni del telefono.")
        }
    }

    Alert {
        id: alert

        title: "Foto non cambiata"
        onConfirmed: close()
    }
}

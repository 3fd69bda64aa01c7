import QtQuick
import QtMultimedia
import Tobrelle

// The camera's picture over the whole window, opened as soon as it is loaded.
ModalPopup {
    id: viewfinder

    function giveUp() {
        close()
        Device.pictures.cameraUnavailable()
    }

    width: roomWidth
    height: roomHeight
    onBackKeyPressed: close()
    Component.onCompleted: open()

    CaptureSession {
        videoOutput: preview

        camera: Camera {
            active: viewfinder.visible
            onErrorOccurred: viewfinder.giveUp()
        }

        imageCapture: ImageCapture {
            id: capture

            onErrorOccurred: viewfinder.giveUp()
            onImageSaved: (id, path) => {
                viewfinder.close()
                Device.pictures.deliverCapture(path)
            }
        }
    }

    contentItem: Rectangle {
        color: Style.viewfinder

        VideoOutput {
            id: preview

            anchors.fill: parent
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Style.large + WindowInsets.bottom
            spacing: Style.gutter

            ActionButton {
                text: "Annulla"
                onClicked: viewfinder.close()
            }

            ActionButton {
                text: "Scatta"
                filled: true
                enabled: capture.readyForCapture
                onClicked: capture.captureToFile(Device.pictures.capturePath())
            }
        }
    }
}

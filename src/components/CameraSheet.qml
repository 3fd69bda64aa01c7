import QtQuick
import QtMultimedia
import Tobrelle

// Opens the viewfinder as soon as it is loaded, provided that there is a camera.
Loader {
    Component.onCompleted: {
        if (devices.videoInputs.length > 0)
            source = "Viewfinder.qml"
        else
            Device.pictures.cameraUnavailable()
    }

    MediaDevices {
        id: devices
    }
}

import QtQuick
import Tobrelle

// What shows while the app starts: the splash image, fitted whole into the window.
SpalshScreen {
    id: splash

    Rectangle {
        anchors.fill: parent
        color: Style.primary
    }

    Image {
        anchors.fill: parent
        source: splash.source
        sourceSize: splash.sourceSize
        fillMode: Image.PreserveAspectFit
    }

    TextLabel {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 2 / 3
        text: "Tobrelle"
        textStyle: Style.display
        color: Style.paper
    }
}

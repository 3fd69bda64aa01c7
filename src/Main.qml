import QtQuick
import Tobrelle

// The window: the splash image, until the shell takes its place.
Window {
    id: window

    required property Tobrelle app

    width: Style.windowSize.width
    height: Math.min(Style.windowSize.height, Screen.desktopAvailableHeight - Style.barHeight)
    minimumWidth: Style.leastWindowSize.width
    minimumHeight: Style.leastWindowSize.height
    title: "Tobrelle"
    color: Style.paper
    visible: true
    Component.onCompleted: {
        WindowInsets.follow(window)
        DoubleTap.watch()
        requestActivate()
    }

    // The parent learns its size only later, and the image would be drawn twice.
    Loader {
        width: window.width
        height: window.height
        active: window.app.phase === Tobrelle.Starting

        sourceComponent: Splash {}
    }
}

import QtQuick
import Tobrelle

// The window: the splash image, and then the four tabs or the reason why there are none.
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

    Connections {
        target: window.app

        function onStarted() {
            navigator.start(window.app.objectContext,
                            ["ZorvelsView", "VeterinariesView", "HealthCardView", "InfoView"])
        }

        function onFirstStarted() {
            titleWindow.source = "TitleWindow.qml"
        }
    }

    // On a tab's first screen the key is left to the system, which then leaves the app.
    BackKey {
        enabled: navigator.canGoBack
        onActivated: navigator.pressBackKey()
    }

    Rectangle {
        width: parent.width
        height: WindowInsets.top
        color: Style.primary
    }

    Navigator {
        id: navigator

        anchors.fill: parent
        anchors.topMargin: WindowInsets.top
        anchors.bottomMargin: WindowInsets.bottom
        slideDuration: Style.slideDuration
    }

    // What the navigator's own filter misses during a move: the mouse wheel, and a press that a list
    // would hold back and hand on later.
    MouseArea {
        anchors.fill: navigator
        visible: navigator.busy
        onWheel: event => event.accepted = true
    }

    TabBar {
        id: tabBar

        readonly property bool shown: navigator.activeView?.tabBarVisible ?? false
        property real drop: shown ? 0 : height

        y: parent.height - height + drop
        width: parent.width
        visible: shown || drop < height

        Behavior on drop {
            enabled: navigator.canGoBack
            NumberAnimation { duration: navigator.slideDuration; easing.type: Easing.OutCubic }
        }

        Tab { navigator: navigator; width: tabBar.tabWidth; text: "Pet"; iconName: "pet" }
        Tab { navigator: navigator; width: tabBar.tabWidth; text: "Veterinari"; iconName: "vet" }
        Tab {
            navigator: navigator
            width: tabBar.tabWidth
            text: "Agenda"
            iconName: "calendar"
            badge: window.app.dataContext?.expiredTreatment ?? 0
        }
        Tab { navigator: navigator; width: tabBar.tabWidth; text: "Info"; iconName: "info" }
    }

    EmptyState {
        active: window.app.phase === Tobrelle.Failed
        picture: "qrc:/assets/pictures/warning.svg"
        title: "Impossibile aprire i dati"
        text: "Tobrelle non è riuscito ad aprire i tuoi dati, che non sono stati modificati né cancellati. "
              + "Controlla che sul telefono ci sia spazio libero, poi chiudi e riapri l'app."
    }

    Loader {
        anchors.fill: parent
        active: window.app.phase === Tobrelle.Starting

        sourceComponent: Splash {}
    }

    Loader {
        id: titleWindow
    }

    Alert {
        z: 1
        visible: window.app.alerts.showing
        title: window.app.alerts.title
        message: window.app.alerts.message
        onConfirmed: window.app.alerts.dismiss()
    }
}

import QtQuick
import Tobrelle

// What the window holds once the splash image is up: the four tabs, or the reason why there are none.
Item {
    id: shell

    required property Tobrelle app

    anchors.fill: parent

    Connections {
        target: shell.app

        function onStarted() {
            navigator.start(shell.app.objectContext,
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
            badge: shell.app.dataContext?.expiredTreatment ?? 0
        }
        Tab { navigator: navigator; width: tabBar.tabWidth; text: "Info"; iconName: "info" }
    }

    EmptyState {
        active: shell.app.phase === Tobrelle.Failed
        picture: "qrc:/assets/pictures/warning.svg"
        title: "Impossibile aprire i dati"
        text: "Tobrelle non è riuscito ad aprire i tuoi dati, che non sono stati modificati né cancellati. "
              + "Controlla che sul telefono ci sia spazio libero, poi chiudi e riapri l'app."
    }

    Loader {
        id: titleWindow
    }

    Alert {
        z: 1
        visible: shell.app.alerts.showing
        title: shell.app.alerts.title
        message: shell.app.alerts.message
        onConfirmed: shell.app.alerts.dismiss()
    }
}

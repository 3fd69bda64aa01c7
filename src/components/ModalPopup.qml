import QtQuick
import QtQuick.Templates as T
import Tobrelle

// A pop-up that takes all input, the back key included, until it is closed.
// It has no exit transition, during which its buttons could be tapped a second time.
T.Popup {
    id: popup

    // The window's size; there is none while the app is closing.
    readonly property real roomWidth: T.Overlay.overlay?.width ?? 0
    readonly property real roomHeight: T.Overlay.overlay?.height ?? 0

    signal backKeyPressed

    parent: T.Overlay.overlay
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    modal: true
    focus: true
    closePolicy: T.Popup.NoAutoClose

    T.Overlay.modal: Rectangle {
        color: Style.scrim
    }

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: Style.quickDuration }
    }

    background: Rectangle {
        radius: Style.large
        color: Style.surface

        BackKey {
            enabled: popup.visible
            onActivated: popup.backKeyPressed()
        }
    }
}

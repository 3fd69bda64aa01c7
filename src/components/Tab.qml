import QtQuick
import QtQuick.Templates as T
import Tobrelle

T.AbstractButton {
    id: tab

    required property Navigator navigator
    readonly property bool current: navigator.currentTab === Positioner.index
    property string iconName
    // Hidden at 0.
    property int badge: 0

    height: Style.barHeight
    hoverEnabled: false
    Accessible.role: Accessible.PageTab
    Accessible.name: text
    Accessible.description: badge > 0 ? "Scaduti: " + badge : ""
    Accessible.selected: current
    onClicked: navigator.selectTab(Positioner.index)

    Rectangle {
        id: pill

        anchors.horizontalCenter: parent.horizontalCenter
        y: Style.tiny
        width: Style.barHeight
        height: Style.tabIconSize
        radius: height / 2
        color: tab.current ? Style.tint : tab.down || tab.visualFocus ? Style.paper : Style.surface

        Icon {
            anchors.centerIn: parent
            name: tab.iconName
            color: tab.current ? Style.primary : Style.muted
        }
    }

    TextLabel {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: pill.bottom
        topPadding: Style.hairline
        text: tab.text
        textStyle: Style.fieldCaption
        color: tab.current ? Style.primary : Style.muted
        Accessible.ignored: true
    }

    Rectangle {
        objectName: "badge"
        visible: tab.badge > 0
        x: parent.width / 2 + Style.tiny
        y: Style.stroke
        width: Math.max(height, count.implicitWidth + Style.small)
        height: Style.smallIconSize - Style.stroke
        radius: height / 2
        color: Style.danger

        TextLabel {
            id: count

            anchors.centerIn: parent
            text: tab.badge
            textStyle: Style.fieldCaption
            color: Style.surface
            Accessible.ignored: true
        }
    }
}

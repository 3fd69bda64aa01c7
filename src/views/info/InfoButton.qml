import QtQuick
import QtQuick.Templates as T
import Tobrelle

// One of the tiles of the information tab.
T.AbstractButton {
    id: button

    property string iconName

    width: (parent.width - Style.medium) / 2
    implicitHeight: Style.largePictureSize + Style.small
    hoverEnabled: false
    Accessible.role: Accessible.Button
    Accessible.name: text

    background: ContainerSkin {
        bgFill: button.down || button.visualFocus ? Style.tint : Style.surface
    }

    Icon {
        x: Style.gutter
        y: Style.gutter
        name: button.iconName
        size: Style.tabIconSize
    }

    TextLabel {
        anchors.bottom: parent.bottom
        width: parent.width
        padding: Style.gutter
        bottomPadding: Style.medium
        text: button.text
        textStyle: Style.rowTitle
        Accessible.ignored: true
    }
}

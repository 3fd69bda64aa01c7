import QtQuick
import Tobrelle

// One page of the instructions: its title stays in place while text and picture scroll under it.
Rectangle {
    id: page

    property alias title: titleLabel.text
    property alias text: textLabel.text
    property alias image: bmp.source

    width: ListView.view.width
    height: ListView.view.height
    color: Style.surface

    TextLabel {
        id: titleLabel

        width: parent.width
        padding: Style.gutter
        bottomPadding: 0
        textStyle: Style.heading
        Accessible.role: Accessible.Heading
    }

    Scroller {
        anchors.topMargin: titleLabel.height + Style.tiny
        anchors.bottomMargin: Style.large + Style.small
        spacing: Style.gutter

        TextLabel {
            id: textLabel

            width: parent.width
            lineHeight: 1.2
        }

        Image {
            id: bmp

            asynchronous: true
            width: parent.width
            height: width * Style.helpPictureSize.height / Style.helpPictureSize.width
            sourceSize.width: width
            sourceSize.height: height
        }
    }
}

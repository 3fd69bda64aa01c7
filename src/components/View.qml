import QtQuick
import Tobrelle

// The frame of every screen: a title bar over the content.
AbstractView {
    id: view

    default property alias content: contentArea.data
    property alias navigationContent: navigationArea.data
    property alias actionContent: actionArea.data
    // Shows the header and footer bands behind the content.
    property bool decorated: false

    function open(item: MenuItem) {
        navigator.push(item.viewClass, item.data, item.context)
    }

    component Band: Image {
        width: parent.width
        height: Style.bandHeight
        sourceSize.width: width
        sourceSize.height: height
    }

    Accessible.role: Accessible.Pane
    Accessible.name: title

    Item {
        id: contentArea

        y: Style.barHeight
        width: view.width
        height: view.height - y - (view.tabBarVisible ? Style.barHeight : 0)

        Band {
            source: view.decorated ? "qrc:/assets/pictures/header.svg" : ""
        }

        Band {
            anchors.bottom: parent.bottom
            source: view.decorated ? "qrc:/assets/pictures/footer.svg" : ""
        }
    }

    Rectangle {
        width: view.width
        height: Style.barHeight
        color: Style.primary

        Row {
            id: navigationArea

            anchors.verticalCenter: parent.verticalCenter
            x: Style.tiny
        }

        TextLabel {
            anchors.centerIn: parent
            width: view.width - 2 * (Math.max(navigationArea.width, actionArea.width) + Style.tiny)
            text: view.title
            textStyle: Style.barTitle
            wrapMode: Text.NoWrap
            horizontalAlignment: Text.AlignHCenter
            Accessible.role: Accessible.Heading
        }

        Row {
            id: actionArea

            anchors.verticalCenter: parent.verticalCenter
            x: view.width - width - Style.tiny
        }
    }
}

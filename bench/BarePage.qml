import QtQuick
import QtQuick.Controls.Basic
import Tobrelle as App

// The yardstick for opening a screen: a title bar and a list of two-line rows, as Qt Quick Controls has them.
App.AbstractView {
    Page {
        anchors.fill: parent

        header: ToolBar {
            Label {
                anchors.centerIn: parent
                text: "Tutti gli interventi"
            }
        }

        ListView {
            anchors.fill: parent
            model: 40

            delegate: ItemDelegate {
                required property int index

                width: ListView.view.width
                text: "Intervento " + index + "\nDa effettuare il 19/04/26"
            }
        }
    }
}

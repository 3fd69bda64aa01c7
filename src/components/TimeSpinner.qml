import QtQuick
import Tobrelle

// Hours and minutes.
MomentSpinner {
    id: spinner

    property int wheelWidth: Style.wheelWidth

    width: 2 * wheelWidth
    height: parent.height

    Wheel {
        width: spinner.wheelWidth
        label: "Ore"
        labels: spinner.hourLabels
        value: spinner.hourRow
        onPicked: row => spinner.pickHour(row)
    }

    TextLabel {
        anchors.centerIn: parent
        text: ":"
        textStyle: Style.value
        Accessible.ignored: true
    }

    Wheel {
        x: spinner.wheelWidth
        width: spinner.wheelWidth
        label: "Minuti"
        labels: spinner.minuteLabels
        value: spinner.minuteRow
        onPicked: row => spinner.pickMinute(row)
    }
}

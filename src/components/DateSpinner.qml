import QtQuick
import Tobrelle

// Day, month and year.
MomentSpinner {
    id: spinner

    width: wheels.width
    height: parent.height

    Row {
        id: wheels

        height: parent.height

        Wheel {
            width: Style.narrowWheelWidth
            label: "Giorno"
            labels: spinner.dayLabels
            value: spinner.dayRow
            limit: spinner.daysInMonth
            onPicked: row => spinner.pickDay(row)
        }

        Wheel {
            width: Style.wideWheelWidth
            label: "Mese"
            labels: spinner.monthLabels
            value: spinner.monthRow
            onPicked: row => spinner.pickMonth(row)
        }

        Wheel {
            label: "Anno"
            labels: spinner.yearLabels
            value: spinner.yearRow
            onPicked: row => spinner.pickYear(row)
        }
    }
}

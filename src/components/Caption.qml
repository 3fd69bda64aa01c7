import QtQuick
import Tobrelle

// The line over a group of rows.
TextLabel {
    width: parent.width
    leftPadding: Style.tiny
    topPadding: y > 0 ? Style.medium : Style.tiny
    textStyle: Style.caption
    maximumLineCount: 1
    Accessible.role: Accessible.Heading
}

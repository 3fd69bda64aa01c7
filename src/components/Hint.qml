import QtQuick
import Tobrelle

// A quiet explanation under a group of rows.
TextLabel {
    width: parent.width
    padding: Style.tiny
    textStyle: Style.hint
    lineHeight: 1.15
}

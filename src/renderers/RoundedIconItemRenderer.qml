import QtQuick
import Tobrelle

// The icon row of the app's lists: the first row rounds its top corners, the last its bottom ones.
IconItemRenderer {
    rowStyle: Style.roundedRows
}

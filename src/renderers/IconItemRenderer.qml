import QtQuick
import Tobrelle

// A plain row: a title, with a picture before it, a message under it and a decorator after it.
ItemRenderer {
    id: row

    // As the source of a Picture; shown when iconSize is above 0.
    property alias iconSource: picture.source
    property int iconSize: 0
    property TextStyle titleStyle: Style.rowTitle
    property string message
    // Stands in for a message that holds nothing.
    property string emptyMessage
    property TextStyle messageStyle: Style.mediumItemRendererMessage
    property alias messageLines: messageLabel.maximumLineCount
    // The name of an icon.
    property string decorator
    property color decoratorColor: Style.faint
    property bool decoratorVisible: true
    property bool overdue: false

    Accessible.description: messageLabel.text

    contentItem: Item {
        id: content

        // Not by the label's `visible`, which is false too while a retained screen is hidden.
        readonly property real textHeight: title.height + (messageLabel.text ? messageLabel.height : 0)

        implicitHeight: Math.max(row.iconSize, textHeight)
        opacity: row.enabled ? 1 : Style.disabledOpacity

        RoundPicture {
            id: picture

            anchors.verticalCenter: parent.verticalCenter
            size: row.iconSize
            visible: row.iconSize > 0
        }

        TextLabel {
            id: title

            x: row.iconSize > 0 ? row.iconSize + Style.medium : 0
            y: Math.round((content.height - content.textHeight) / 2)
            width: row.availableWidth - x - (row.decorator ? Style.smallIconSize + Style.small : 0)
            text: row.text
            textStyle: row.titleStyle
            maximumLineCount: 2
            Accessible.ignored: true
        }

        TextLabel {
            id: messageLabel

            x: title.x
            y: title.y + title.height
            width: title.width
            topPadding: Style.stroke
            text: SkinMath.withoutBlankLines(row.message) || row.emptyMessage
            visible: text !== ""
            textStyle: row.messageStyle
            color: row.overdue ? Style.danger : textStyle.color
            maximumLineCount: 8
            Accessible.ignored: true
        }

        Icon {
            objectName: "decorator"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            name: row.decorator
            color: row.decoratorColor
            size: Style.smallIconSize
            visible: row.decoratorVisible && row.decorator !== ""
        }
    }
}

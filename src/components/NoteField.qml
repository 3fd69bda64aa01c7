import QtQuick
import QtQuick.Templates as T
import Tobrelle

// A box for several lines of text, which scroll inside it.
ContainerSkin {
    id: field

    property alias text: area.text
    property string label
    property string prompt

    signal edited(string text)
    // The field took the focus, and so the soft keyboard is about to appear.
    signal keyboardActivating

    function startTyping() {
        area.cursorPosition = area.length
        area.forceActiveFocus()
    }

    height: Style.noteHeight
    strokeFill: area.activeFocus ? Style.primary : Style.line

    Flickable {
        width: field.width
        height: field.height
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        boundsMovement: Flickable.StopAtBounds
        clip: true

        T.ScrollIndicator.vertical: ScrollMark {}

        T.TextArea.flickable: T.TextArea {
            id: area

            implicitHeight: contentHeight + topPadding + bottomPadding
            padding: Style.gutter
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            font.family: Application.font.family
            font.pixelSize: Style.body.size
            color: Style.body.color
            selectionColor: Style.tint
            selectedTextColor: Style.ink
            Accessible.name: field.label
            // Without the focus, the change came from the record and not from the user.
            onTextChanged: if (activeFocus) field.edited(text)
            onActiveFocusChanged: if (activeFocus) field.keyboardActivating()

            Hint {
                padding: area.padding
                visible: area.enabled && !area.text && !area.preeditText
                text: field.prompt
                Accessible.ignored: true
            }
        }
    }
}

import QtQuick
import Tobrelle

// A row of a form with one line of text.
FormItemSkin {
    id: item

    property alias value: input.text
    property alias inputMethodHints: input.inputMethodHints
    property string prompt

    signal edited(string text)
    // The field took the focus, and so the soft keyboard is about to appear.
    signal keyboardActivating

    current: input.activeFocus
    focusPolicy: Qt.NoFocus
    Accessible.ignored: true
    onClicked: input.forceActiveFocus()

    TextInput {
        id: input

        width: parent.width
        clip: true
        activeFocusOnTab: true
        autoScroll: activeFocus
        font.pixelSize: Style.body.size
        color: Style.body.color
        selectionColor: Style.tint
        selectedTextColor: Style.ink
        Accessible.role: Accessible.EditableText
        Accessible.name: item.text
        onTextEdited: item.edited(text)
        onActiveFocusChanged: if (activeFocus) item.keyboardActivating()
        onAccepted: focus = false

        TextLabel {
            visible: input.enabled && !input.displayText
            text: item.prompt
            textStyle: Style.hint
            anchors.baseline: parent.baseline
            Accessible.ignored: true
        }
    }
}

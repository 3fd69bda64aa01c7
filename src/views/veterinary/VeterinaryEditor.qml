import QtQuick
import Tobrelle

// The frame of the four editors of a veterinarian's fields, which write into the selection as one types.
EditorView {
    id: view

    default property alias fields: scroller.content
    property VeterinaryPM model
    readonly property Veterinary veterinary: model.selectedVeterinary
    // The room that is left for the fields.
    readonly property real contentHeight: scroller.height - caption.height - scroller.spacing
    // Save and Cancel act once the screen has left, and then any way out but Save counts as Cancel.
    // Otherwise they act at the tap, and the back key neither stores nor undoes.
    property bool actsOnLeaving: false
    property bool _actionSave: false

    function act() {
        _actionSave ? model.saveVeterinary() : model.cancelEditVeterinary()
    }

    function finish(save: bool) {
        _actionSave = save
        if (!actsOnLeaving)
            act()
        navigator.pop()
    }

    onSaveClicked: finish(true)
    onCancelClicked: finish(false)
    onRemoved: if (actsOnLeaving) act()
    // Decided once: cancelling a new veterinarian clears the selection while the form slides away.
    onWired: notice.active = veterinary === null

    Scroller {
        id: scroller

        visible: !notice.active
        spacing: Style.small

        // The other tab can change the selection while this editor waits on its stack.
        Caption {
            id: caption

            text: view.veterinary?.fullNameWithTitle ?? ""
        }
    }

    NoVeterinarySelected {
        id: notice
    }
}

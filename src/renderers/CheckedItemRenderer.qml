import QtQuick
import Tobrelle

// A chooser's row, whose check mark shows only while it is selected.
RoundedIconItemRenderer {
    decorator: "checkmark"
    decoratorColor: Style.primary
    decoratorVisible: selected
    Accessible.role: Accessible.RadioButton
    Accessible.checked: selected
}

import QtQuick
import Tobrelle

// The row of a fixed menu that leads to another screen.
RoundedIconItemRenderer {
    required property MenuItem modelData

    text: modelData.label
    message: modelData.message
    iconSource: modelData.icon
    enabled: modelData.enabled
    decorator: "disclosure"
}

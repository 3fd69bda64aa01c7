import QtQuick

// The device's back key, and Escape on a desktop. Under an open pop-up only the pop-up's own fires.
Shortcut {
    sequences: ["Back", "Esc"]
    autoRepeat: false
}

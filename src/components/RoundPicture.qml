import QtQuick
import Tobrelle

// A pet's photo, or one of the round drawings.
Picture {
    property int size: Style.pictureSize

    width: size
    height: size
    fallback: "qrc:/assets/pictures/paw.svg"
}

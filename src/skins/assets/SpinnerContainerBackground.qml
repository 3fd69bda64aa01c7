import QtQuick

// The drawing behind the spinners, stretched from a view box of 100 by 100.
Image {
    source: "qrc:/assets/pictures/spinner-background.svg"
    sourceSize.width: width
    sourceSize.height: height
}

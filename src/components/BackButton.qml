import QtQuick
import Tobrelle

BarButton {
    text: "Indietro"
    iconName: "back"
}

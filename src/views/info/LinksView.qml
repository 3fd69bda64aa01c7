import QtQuick
import Tobrelle

InfoPage {
    id: view

    readonly property list<MenuItem> itemsLink: [
        MenuItem {
            icon: "qrc:/assets/pictures/institution.svg"
            label: "Ministero della Salute"
            message: "Norme, microchip e viaggi con gli animali"
            data: "https://www.salute.gov.it"
        },
        MenuItem {
            icon: "qrc:/assets/pictures/research.svg"
            label: "Istituto Superiore di Sanità"
            message: "Sanità pubblica veterinaria e zoonosi"
            data: "https://www.iss.it"
        },
        MenuItem {
            icon: "qrc:/assets/pictures/veterinary.svg"
            label: "FNOVI"
            message: "Federazione Nazionale Ordini Veterinari Italiani"
            data: "https://www.fnovi.it"
        },
        MenuItem {
            icon: "qrc:/assets/pictures/record.svg"
            label: "ANMVI"
            message: "Associazione Nazionale Medici Veterinari Italiani"
            data: "https://www.anmvi.it"
        },
        MenuItem {
            icon: "qrc:/assets/pictures/heart.svg"
            label: "ENPA"
            message: "Ente Nazionale Protezione Animali"
            data: "https://www.enpa.org"
        }
    ]

    title: "Link utili"

    RoundedListSkin {
        id: list

        anchors.fill: parent
        model: view.itemsLink

        delegate: MenuItemRenderer {
            iconSize: Style.smallPictureSize
            messageStyle: Style.smallLightItemRendererMessage
            decorator: "detail"
            onClicked: Device.opener.open(modelData.data)
        }
    }
}

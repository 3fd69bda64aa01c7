import QtQuick
import Tobrelle

InfoPage {
    component Entry: FormValue {
        enabled: false
        Accessible.role: Accessible.StaticText
    }

    title: values.shown.species
    decorated: false
    presenter: PhysiologicalDataPresenter { id: values }

    Scroller {
        spacing: Style.medium

        RoundPicture {
            anchors.horizontalCenter: parent.horizontalCenter
            source: values.shown.picture
            size: Style.largePictureSize
        }

        ContainerSkin {
            Entry { text: "Temperatura corporea"; value: values.shown.temperature }
            Entry { text: "Frequenza cardiaca"; value: values.shown.heartRate }
            Entry { text: "Frequenza respiratoria"; value: values.shown.breathingRate }
            Entry { text: "Durata della gravidanza"; value: values.shown.gestation }
            Entry { text: "Aspettativa di vita"; value: values.shown.lifeSpan }
        }

        Hint {
            text: "Valori indicativi per un adulto sano a riposo: variano con razza, taglia ed età e non "
                  + "sostituiscono il parere del veterinario."
        }
    }
}

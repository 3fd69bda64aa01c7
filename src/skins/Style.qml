pragma Singleton
import QtQuick
import Tobrelle

// The style sheet: every colour, size and text style of the app. Sizes are in units of 160 dpi.
QtObject {
    id: style

    readonly property color primary: "#0F5E5B"
    readonly property color primaryPressed: "#0A4644"
    readonly property color tint: "#D5F2EA"
    readonly property color accent: "#F2A93B"
    readonly property color danger: "#B3261E"
    readonly property color dangerPressed: "#8C1D18"
    readonly property color paper: "#FAF5EC"
    readonly property color surface: "#FFFFFF"
    readonly property color ink: "#1F2A29"
    readonly property color muted: "#525E5C"
    readonly property color faint: "#85918E"
    readonly property color line: "#E4DCCD"
    readonly property color shadow: "#12402F10"
    readonly property color scrim: "#8C0B1F1E"
    readonly property color viewfinder: "#000000"

    readonly property int tiny: 4
    readonly property int small: 8
    readonly property int medium: 12
    readonly property int gutter: 16
    readonly property int large: 24

    readonly property int hairline: 1
    readonly property int stroke: 2
    readonly property int radius: 14
    readonly property int smallRadius: 6
    readonly property int touchTarget: 44
    readonly property int buttonHeight: 48
    readonly property int rowHeight: 52
    readonly property int barHeight: 56
    readonly property int iconSize: 24
    readonly property int smallIconSize: 20
    readonly property int tabIconSize: 32
    readonly property int smallPictureSize: 40
    readonly property int pictureSize: 60
    readonly property int largePictureSize: 96
    readonly property int illustrationWidth: 240
    readonly property size helpPictureSize: Qt.size(280, 160)
    readonly property int bandHeight: 96
    readonly property int dialogWidth: 340
    readonly property int noteHeight: 120
    readonly property int tallNoteHeight: 240
    readonly property int spinnerHeight: 220
    readonly property int narrowWheelWidth: 44
    readonly property int wheelWidth: 60
    readonly property int wideWheelWidth: 104
    readonly property size windowSize: Qt.size(390, 844)
    readonly property size leastWindowSize: Qt.size(320, 480)

    // Icon buttons
    readonly property int iconWidth: 56
    readonly property int iconHeight: 56

    readonly property real disabledOpacity: 0.4
    readonly property int slideDuration: 240
    readonly property int quickDuration: 120
    // How long a finger rests on a row before it counts as a press rather than the start of a scroll.
    readonly property int pressDelay: SkinMath.canDelayPresses ? 80 : 0

    readonly property TextStyle display: TextStyle { size: 28; weight: Font.Bold; color: style.primary }
    readonly property TextStyle heading: TextStyle { size: 20; weight: Font.DemiBold; color: style.ink }
    readonly property TextStyle barTitle: TextStyle { size: 17; weight: Font.DemiBold; color: style.surface }
    readonly property TextStyle rowTitle: TextStyle { size: 16; weight: Font.Medium; color: style.ink }
    readonly property TextStyle smallRowTitle: TextStyle { size: 14; weight: Font.Medium; color: style.ink }
    readonly property TextStyle body: TextStyle { size: 16; color: style.ink }
    readonly property TextStyle value: TextStyle { size: 16; weight: Font.Medium; color: style.primary }
    readonly property TextStyle hint: TextStyle { size: 14; color: style.muted }
    readonly property TextStyle caption: TextStyle { size: 14; weight: Font.DemiBold; color: style.primary }
    readonly property TextStyle fieldCaption: TextStyle { size: 12; weight: Font.Medium; color: style.muted }

    readonly property TextStyle bigSizeLabel: heading
    readonly property TextStyle mediumItemRendererMessage: hint
    readonly property TextStyle messageLabel: hint
    readonly property TextStyle smallLightItemRendererMessage: TextStyle { size: 12; color: style.muted }
    readonly property TextStyle value1ItemRendererMessageLabel: TextStyle { size: 14; color: style.primary }

    component Rows: RowStyle {
        // The lists lay white under their rows, so this only softens the shading of a selected one.
        backgroundAlpha: 0.4
        downColor: "#FFE3B0"
        selectionColor: "#A8F0DC"
        alternatingItemColors: ["#FFFFFF"]
        borderStyle: "rounded"
        cornerRadius: 14
        borderWeight: 1
        borderColor: "#E4DCCD"
        paddingLeft: 14
        paddingRight: 12
        paddingTop: 12
        paddingBottom: 12
    }

    readonly property RowStyle roundedRows: Rows {}
    readonly property RowStyle plainRows: Rows { borderStyle: "none" }
    readonly property RowStyle interventionRows: Rows {
        backgroundAlpha: 1
        alternatingItemColors: ["#EDEDED", "#FFFFFF"]
    }
}

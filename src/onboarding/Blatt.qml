pragma Singleton
import QtQuick

// The setup wizard's own palette, apart from the hub's light look.
QtObject {
    readonly property color papier: "#F4F0E8"
    readonly property color karte: "#FFFFFF"
    readonly property color tinte: "#1D1C22"
    readonly property color grau: "#8A8580"
    readonly property color linie: "#E5E0D6"
    readonly property color flieder: "#8A7BF0"
    readonly property color gruen: "#3F9B63"
    readonly property color nacht: "#17161C"
    readonly property color fehler: "#C8452F"
    readonly property string serif: "DejaVu Serif"
}

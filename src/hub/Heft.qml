pragma Singleton
import QtQuick

// The light look of the regular windows: one paper-like palette for the hub and its pages, the
// settings window, the note windows and the setup wizard. The kit sets every colour from here, so
// the desktop's own palette never shows through.
QtObject {
    readonly property color grund: "#FAF9F4"
    readonly property color leiste: "#F4F2EB"
    readonly property color karte: "#FFFFFF"
    readonly property color feld: "#F1EFE8"
    readonly property color tinte: "#161616"
    readonly property color tinte2: Qt.rgba(0x16 / 255, 0x16 / 255, 0x16 / 255, 0.55)
    readonly property color tinte3: Qt.rgba(0x16 / 255, 0x16 / 255, 0x16 / 255, 0.32)
    readonly property color linie: "#E7E4DB"
    readonly property color flieder: "#8A7BF0"
    readonly property color fliederHell: "#F1EEFF"
    readonly property color gruen: "#2F6D57"
    readonly property color rot: "#D65B4F"

    // The serif design of page titles and intro headlines.
    readonly property string serif: "DejaVu Serif"
}

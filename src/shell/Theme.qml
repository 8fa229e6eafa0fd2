pragma Singleton
import QtQuick

// The dark look of everything that floats over other applications.
QtObject {
    readonly property color bg: "#0A0C12"
    readonly property color accent1: "#A497F5"
    readonly property color accent2: "#8A7BF0"
    readonly property color accent3: "#6F5FD6"
    readonly property color textPrimary: Qt.rgba(1, 1, 1, 0.94)
    readonly property color textDim: Qt.rgba(1, 1, 1, 0.55)
    readonly property color textFaint: Qt.rgba(1, 1, 1, 0.32)
    readonly property color danger: "#FF5C5C"
}

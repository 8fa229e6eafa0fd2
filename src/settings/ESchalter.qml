import QtQuick
import QtQuick.Templates as T
import Velmora.Hub
import Velmora.Shell

// The settings switch: an ink track when on, a light one when off, with a white knob; no label.
T.Switch {
    id: schalter
    implicitWidth: 38
    implicitHeight: 22
    padding: 0
    // Reached with Tab; a click leaves the focus where it was.
    focusPolicy: Qt.TabFocus

    indicator: Rectangle {
        objectName: "spur"
        width: 38
        height: 22
        radius: 11
        color: schalter.checked ? Heft.tinte : "#DDDAD1"
        opacity: schalter.enabled ? 1 : 0.45
        Fokusring {
            an: schalter.visualFocus
            rundung: parent.radius
            farbe: Heft.flieder
        }
        Rectangle {
            x: schalter.checked ? parent.width - width - 2 : 2
            y: 2
            width: 18
            height: 18
            radius: 9
            color: "white"
        }
    }
}

import QtQuick
import Velmora.Shell

// While the pill is dragged: a field at each docking place where the pill would land, the one it
// would snap to highlighted. Only drawn; its panel lets every click through.
Item {
    id: flaeche
    // The fields (andockFeld: `rahmen` in this view's coordinates, `aktiv`), in the order of the places.
    required property var felder

    Repeater {
        // One lasting field per place, so a change of the highlight animates.
        model: flaeche.felder.length

        delegate: Item {
            id: feld
            required property int index
            readonly property var daten: flaeche.felder[index]
            readonly property bool aktiv: daten.aktiv
            objectName: "feld" + index
            x: daten.rahmen.x
            y: daten.rahmen.y
            width: daten.rahmen.width
            height: daten.rahmen.height

            // 0 = a place, 1 = the place the pill would snap to.
            property real anteil: aktiv ? 1 : 0
            Behavior on anteil {
                NumberAnimation { duration: 120; easing.type: Easing.BezierSpline; easing.bezierCurve: [0, 0, 0.58, 1, 1, 1] }
            }

            Rectangle {
                objectName: "flaeche"
                anchors.fill: parent
                radius: Math.min(width, height) / 2
                // Only the fields are drawn: without a compositing manager the desktop stays
                // visible around them.
                Umriss.radius: radius
                color: Qt.rgba(1, 1, 1, 0.04 + 0.12 * feld.anteil)
                border.width: 1.5
                border.color: Qt.rgba(1, 1, 1, 0.75 * feld.anteil)
            }
            Strichrahmen {
                objectName: "strich"
                anchors.fill: parent
                opacity: 1 - feld.anteil
                color: Qt.rgba(1, 1, 1, 0.28)
                breite: 1
                strich: 4
                luecke: 3
            }
        }
    }
}

import QtQuick
import Velmora.Shell

// Bars that ripple with the input level, redrawn up to 30 times a second from the clock alone.
// With a `pegel` every frame reads its latest level; else they show `level`.
Item {
    id: welle
    property real level: 0
    property alias pegel: balken.pegel
    property int barCount: 13
    // Seconds since 1 January 2001; follows the clock while `laeuft` and visible.
    property alias zeit: balken.zeit
    property alias laeuft: balken.laeuft

    implicitWidth: balken.implicitWidth
    implicitHeight: 18

    Wellenform {
        id: balken
        objectName: "balken"
        anchors.fill: parent
        level: welle.level
        barCount: welle.barCount
    }
}

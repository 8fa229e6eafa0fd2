import QtQuick
import Velmora.Shell

// Bars that ripple with the input level, redrawn up to 30 times a second from the clock alone.
Item {
    id: welle
    property real level: 0
    property int barCount: 13
    // Seconds since 1 January 2001; follows the clock while `laeuft`.
    property real zeit: Takt.jetzt()
    property bool laeuft: true

    implicitWidth: balken.implicitWidth
    implicitHeight: 18

    Timer {
        interval: 33
        repeat: true
        triggeredOnStart: true
        running: welle.laeuft && welle.visible
        onTriggered: welle.zeit = Takt.jetzt()
    }

    Wellenform {
        id: balken
        objectName: "balken"
        anchors.fill: parent
        level: welle.level
        zeit: welle.zeit
        barCount: welle.barCount
    }
}

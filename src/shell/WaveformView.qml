import QtQuick
import Velmora.Shell

// Bars that ripple with the input level, redrawn 30 times a second from the clock alone.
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

    Row {
        id: balken
        anchors.centerIn: parent
        height: parent.height
        spacing: 2
        Repeater {
            model: welle.barCount
            Rundform {
                required property int index
                objectName: "balken" + index
                anchors.verticalCenter: parent.verticalCenter
                width: 2.5
                height: Takt.balkenhoehe(welle.level, index, welle.zeit)
                color: Qt.rgba(1, 1, 1, 0.9)
            }
        }
    }
}

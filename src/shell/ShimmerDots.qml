import QtQuick
import Velmora.Shell

// Eight dots with a pulse running through them, while something is being worked on.
Item {
    id: schimmer
    // Seconds since 1 January 2001; follows the clock while `laeuft`.
    property real zeit: Takt.jetzt()
    property bool laeuft: true

    implicitWidth: 74
    implicitHeight: 16

    Timer {
        interval: 33
        repeat: true
        triggeredOnStart: true
        running: schimmer.laeuft && schimmer.visible
        onTriggered: schimmer.zeit = Takt.jetzt()
    }

    Row {
        anchors.centerIn: parent
        spacing: 4
        Repeater {
            model: 8
            Rundform {
                required property int index
                readonly property real puls: Takt.punktPuls(index, schimmer.zeit)
                objectName: "punkt" + index
                anchors.verticalCenter: parent.verticalCenter
                width: 5
                height: 5
                opacity: Takt.punktDeckkraft(puls)
                scale: Takt.punktGroesse(puls)
                von: Theme.accent2
                bis: Theme.accent3
                waagerecht: true
            }
        }
    }
}

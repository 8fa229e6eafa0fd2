import QtQuick
import Velmora.Shell
import Velmora.Hub
import Velmora.Insights

// The share stamp: a white disc with an arrow and a ring of text that turns once every 20 seconds,
// placed by the clock. Its timer runs only while the stamp is shown.
Item {
    id: stempel
    objectName: "teilenStempel"
    implicitWidth: 54
    implicitHeight: 54
    property real winkel: Kartenkunde.stempelWinkel()

    Timer {
        objectName: "takt"
        interval: 33
        repeat: true
        running: stempel.visible && stempel.Window.window !== null && stempel.Window.window.visible
        onTriggered: stempel.winkel = Kartenkunde.stempelWinkel()
    }

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "white"
        border.width: 1
        border.color: Heft.linie
    }
    RundText {
        objectName: "ring"
        anchors.fill: parent
        text: "TEILEN · TEILEN · TEILEN · "
        radius: 19
        rotation: stempel.winkel
    }
    Symbol {
        anchors.centerIn: parent
        name: "arrow.up"
        size: 12
        bold: true
        color: Heft.tinte
    }
}

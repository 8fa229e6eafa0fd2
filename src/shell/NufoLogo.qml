import QtQuick
import Velmora.Shell

// The product's badge: the mark on a dark rounded square.
Rectangle {
    property real size: 32
    implicitWidth: size
    implicitHeight: size
    radius: 0.28 * size
    color: "#1C1B20"

    NufoMark {
        anchors.centerIn: parent
        width: parent.size
        height: parent.size
        color: "white"
        barWidth: 2
        lebt: false
    }
}

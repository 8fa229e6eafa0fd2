import QtQuick
import Velmora.Hub

// The "bald" badge of what is not there yet: faint text in an outlined capsule.
Rectangle {
    implicitWidth: beschriftung.implicitWidth + 12
    implicitHeight: beschriftung.implicitHeight + 4
    radius: height / 2
    color: "transparent"
    border.width: 1
    border.color: Heft.linie

    Text {
        id: beschriftung
        anchors.centerIn: parent
        text: "bald"
        font.pixelSize: 9
        font.weight: Font.DemiBold
        color: Heft.tinte3
    }
}

import QtQuick
import Velmora.Hub

// A key cap of the light look: a short text on a white rounded rectangle with a hairline edge.
Rectangle {
    id: taste
    property string text
    implicitWidth: beschriftung.implicitWidth + 14
    implicitHeight: beschriftung.implicitHeight + 6
    radius: 5
    color: "white"
    border.width: 1
    border.color: Heft.linie

    Text {
        id: beschriftung
        anchors.centerIn: parent
        text: taste.text
        textFormat: Text.PlainText
        font.pixelSize: 11
        font.weight: Font.DemiBold
        color: Heft.tinte
    }
}

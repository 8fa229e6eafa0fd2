import QtQuick
import Velmora.Shell
import Velmora.Hub

// The hint of an empty tab: a light box with a bulb and a short line in spaced capitals.
Rectangle {
    id: hinweis
    property string text
    implicitHeight: reihe.implicitHeight + 24
    radius: 10
    color: Heft.feld

    Row {
        id: reihe
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8

        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            name: "lightbulb"
            size: 11
            color: Heft.tinte2
        }
        Text {
            objectName: "hinweistext"
            anchors.verticalCenter: parent.verticalCenter
            text: hinweis.text
            textFormat: Text.PlainText
            font.pixelSize: Math.round(10.5)
            font.weight: Font.DemiBold
            font.letterSpacing: 1.1
            color: Heft.tinte2
        }
    }
}

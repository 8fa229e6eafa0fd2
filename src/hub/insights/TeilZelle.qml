import QtQuick
import QtQuick.Layouts
import Velmora.Hub

// A figure of the highlights card: the value large, its caption small in capitals, on white.
Rectangle {
    id: zelle
    property string gross
    property string klein
    Layout.fillWidth: true
    implicitHeight: spalte.implicitHeight + 24
    radius: 10
    color: "white"

    Column {
        id: spalte
        x: 12
        y: 12
        width: zelle.width - 24
        spacing: 2
        Text {
            objectName: "gross"
            text: zelle.gross
            textFormat: Text.PlainText
            font.family: Heft.serif
            font.pixelSize: 21
            font.bold: true
            color: Heft.tinte
        }
        Text {
            objectName: "klein"
            text: zelle.klein
            textFormat: Text.PlainText
            font.pixelSize: 9
            font.bold: true
            font.letterSpacing: 1.2
            color: Heft.tinte2
        }
    }
}

import QtQuick
import Velmora.Shell

// A green confirmation line with its check mark.
Row {
    property alias text: satz.text
    property real groesse: 12.5
    spacing: 5
    Symbol {
        anchors.verticalCenter: parent.verticalCenter
        name: "checkmark.circle.fill"
        size: parent.groesse + 1
        color: Blatt.gruen
    }
    Text {
        id: satz
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        font.pixelSize: Math.round(parent.groesse)
        font.weight: Font.Medium
        color: Blatt.gruen
    }
}

import QtQuick
import Velmora.Hub
import Velmora.Settings

// The bulk import's control: the last import's status, then "Wörterbuch …" and "Bausteine …".
Row {
    id: zeile
    required property var store

    spacing: 8

    SammelImport {
        id: einleser
        store: zeile.store
    }

    Text {
        objectName: "importStand"
        visible: einleser.stand !== ""
        width: Math.min(implicitWidth, 260)
        anchors.verticalCenter: parent.verticalCenter
        text: einleser.stand
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 11
        color: Heft.tinte2
    }
    HeftSekundaer {
        objectName: "woerterbuchImport"
        anchors.verticalCenter: parent.verticalCenter
        // One import at a time: the file is read in the background.
        enabled: !einleser.laeuft
        text: "Wörterbuch …"
        onClicked: einleser.einlesen(true)
    }
    HeftSekundaer {
        objectName: "bausteineImport"
        anchors.verticalCenter: parent.verticalCenter
        enabled: !einleser.laeuft
        text: "Bausteine …"
        onClicked: einleser.einlesen(false)
    }
}

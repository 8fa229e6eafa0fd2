import QtQuick
import Velmora.Hub
import Velmora.Settings

// The notes import's control: the last import's status, then "Dateien wählen …".
Row {
    spacing: 8

    NotizImport {
        id: einleser
    }

    Text {
        objectName: "notizImportStand"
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
        objectName: "notizImport"
        anchors.verticalCenter: parent.verticalCenter
        // One import at a time: the file is read in the background.
        enabled: !einleser.laeuft
        text: "Dateien wählen …"
        onClicked: einleser.einlesen()
    }
}

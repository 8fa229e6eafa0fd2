import QtQuick
import QtQuick.Layouts
import Velmora.Hub
import Velmora.Personalisation

// The sheet of one snippet: its trigger and its content, which keeps its line breaks. Without
// `baustein` it adds a new snippet; with one it edits it. "Sichern" stays open while a field is empty.
Blatt {
    id: blatt
    objectName: "bausteinBlatt"
    required property BausteineModell modell
    /// The snippet being edited (a row's map), or null for a new one.
    property var baustein: null

    width: 460
    titel: baustein ? "Baustein bearbeiten" : "Neuer Baustein"

    Component.onCompleted: {
        if (baustein) {
            ausloeser.text = baustein.trigger
            inhalt.text = baustein.content
        }
    }
    onOpened: ausloeser.forceActiveFocus()

    function sichern() {
        const antwort = modell.sichern(baustein, ausloeser.text, inhalt.text)
        hinweis = antwort.hinweis || ""
        if (antwort.schliessen)
            close()
    }

    Feld {
        id: ausloeser
        objectName: "ausloeser"
        Layout.fillWidth: true
        placeholderText: "Auslösewort (z. B. „meine E-Mail”)"
        onAccepted: blatt.sichern()
    }
    Editor {
        id: inhalt
        objectName: "inhalt"
        Layout.fillWidth: true
        implicitHeight: 120
    }
    Text {
        text: "Platzhalter: {datum} {uhrzeit} {zwischenablage}"
        textFormat: Text.PlainText
        font.pixelSize: 11
        color: Heft.tinte3
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 8

        Item {
            Layout.fillWidth: true
        }
        HeftSekundaer {
            objectName: "abbrechen"
            text: "Abbrechen"
            onClicked: blatt.close()
        }
        HeftPrimaer {
            objectName: "sichern"
            text: "Sichern"
            onClicked: blatt.sichern()
        }
    }
}

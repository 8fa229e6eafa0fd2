import QtQuick
import QtQuick.Layouts
import Velmora.Hub
import Velmora.Personalisation

// The sheet of one dictionary entry: the heard and the written form. Without `eintrag` it adds a
// new entry; with one it edits it. "Sichern" stores through the page's model and closes, or stays
// open when both fields are empty.
Blatt {
    id: blatt
    objectName: "wortBlatt"
    required property WoerterbuchModell modell
    /// The entry being edited (a row's map), or null for a new one.
    property var eintrag: null

    width: 420
    titel: eintrag ? "Eintrag bearbeiten" : "Neuer Eintrag"

    Component.onCompleted: {
        if (eintrag) {
            falsch.text = eintrag.wrong
            richtig.text = eintrag.correct
        }
    }
    onOpened: falsch.forceActiveFocus()

    function sichern() {
        const antwort = modell.sichern(eintrag, falsch.text, richtig.text)
        hinweis = antwort.hinweis || ""
        if (antwort.schliessen)
            close()
    }

    Text {
        Layout.fillWidth: true
        text: "Leer gelassen wird das erste Feld zum Fachbegriff — Velmora schreibt ihn dann immer genau so."
        wrapMode: Text.Wrap
        font.pixelSize: Math.round(11.5)
        color: Heft.tinte2
    }
    Feld {
        id: falsch
        objectName: "falsch"
        Layout.fillWidth: true
        placeholderText: "Gehört (z. B. btw)"
        onAccepted: blatt.sichern()
    }
    Feld {
        id: richtig
        objectName: "richtig"
        Layout.fillWidth: true
        placeholderText: "Geschrieben (z. B. by the way)"
        onAccepted: blatt.sichern()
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

import QtQuick
import QtQuick.Layouts
import Velmora.Hub
import Velmora.Personalisation

// The sheet of one transformer: its name and its instruction. Without `regel` it writes a new one
// (at most 8 from the hub: a full list keeps the sheet open and says so); with one it edits or
// deletes it. Its switch stays on the card.
Blatt {
    id: blatt
    objectName: "umformerBlatt"
    required property UmformerModell modell
    /// The transformer being edited (a card's map), or null for a new one.
    property var regel: null

    width: 460
    titel: regel ? "Umformer bearbeiten" : "Eigener Umformer"

    Component.onCompleted: {
        if (regel) {
            name.text = regel.title
            anweisung.text = regel.instruction
        }
    }
    onOpened: name.forceActiveFocus()

    function sichern() {
        const antwort = modell.sichern(regel, name.text, anweisung.text)
        hinweis = antwort.hinweis || ""
        if (antwort.schliessen)
            close()
    }

    Feld {
        id: name
        objectName: "name"
        Layout.fillWidth: true
        placeholderText: "Name (z. B. „Klarer und knapper”)"
        onAccepted: blatt.sichern()
    }
    Editor {
        id: anweisung
        objectName: "anweisung"
        Layout.fillWidth: true
        implicitHeight: 110
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 8

        HeftSekundaer {
            objectName: "loeschen"
            visible: blatt.regel !== null
            destruktiv: true
            text: "Löschen"
            onClicked: {
                blatt.modell.loeschen(blatt.regel.id)
                blatt.close()
            }
        }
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

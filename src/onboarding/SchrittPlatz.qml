import QtQuick
import Velmora.Shell

// One step's place in the wizard: it enters from the right and leaves to the left on the wizard's
// spring, fading with its distance, and goes once it is out of sight.
Item {
    id: platz
    required property Item wizard
    required property int schritt
    property real breite: 500
    property real versatz: 0
    property bool geht: false

    readonly property Item inhalt: lader.item

    transform: Translate { x: platz.versatz }
    opacity: breite > 0 ? Math.max(0, 1 - Math.abs(versatz) / breite) : 1
    enabled: !geht
    z: geht ? 0 : 1

    Behavior on versatz {
        Feder {
            antwort: 0.4
            daempfungsanteil: 0.85
        }
    }

    function gehen(ziel) {
        geht = true
        versatz = ziel
    }
    onVersatzChanged: {
        if (geht && Math.abs(versatz) >= breite - 0.5)
            platz.destroy()
    }

    Loader {
        id: lader
        anchors.centerIn: parent
        width: parent.width
        sourceComponent: platz.wizard.inhaltFuer(platz.schritt)
    }
}

import QtQuick
import Velmora.Shell
import Velmora.Onboarding

// The end: where Velmora lives from now on, and "Loslegen".
Column {
    id: schritt
    required property Einrichtung einrichtung
    spacing: 18

    Symbol {
        anchors.horizontalCenter: parent.horizontalCenter
        name: "checkmark.seal.fill"
        size: 48
        color: Blatt.flieder
    }
    SchrittTitel {
        width: parent.width
        satz: "Du bist startklar."
        betont: "startklar."
    }
    Absatz {
        width: parent.width
        text: "Velmora lebt als Symbol im Infobereich deiner Leiste und funktioniert ab jetzt in jeder App. Ohne Textfeld im Fokus landet dein Diktat sicher in der Zwischenablage."
    }
    Item {
        width: loslegen.width
        height: loslegen.height + 6
        anchors.horizontalCenter: parent.horizontalCenter
        HeftKnopf {
            id: loslegen
            objectName: "loslegen"
            y: 6
            text: "Loslegen"
            onClicked: schritt.einrichtung.loslegen()
        }
    }
}

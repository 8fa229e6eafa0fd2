import QtQuick
import Velmora.Shell
import Velmora.Onboarding

// The end: where Velmora lives from now on, and "Loslegen". A desktop without a tray has only the
// idle bar, whose right click opens the menu.
Column {
    id: schritt
    required property Einrichtung einrichtung
    /// The desktop shows the program's symbol in its tray.
    required property bool infobereich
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
        objectName: "wo"
        // What a screen reader reads.
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        text: (schritt.infobereich
               ? "Velmora lebt als Symbol im Infobereich deiner Leiste und funktioniert ab jetzt in jeder App."
               : "Velmora lebt in der kleinen Leiste am Rand des Bildschirms — ein Rechtsklick darauf öffnet sein Menü — und funktioniert ab jetzt in jeder App.")
              + " Ohne Textfeld im Fokus landet dein Diktat sicher in der Zwischenablage."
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

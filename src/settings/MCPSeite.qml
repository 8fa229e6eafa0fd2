import QtQuick
import Velmora.Shell
import Velmora.Hub
import Velmora.Settings

// "MCP": the connector entry that lets an AI desktop application read the notes and the dictionary
// through the local, read-only server, and what that server may do.
Column {
    id: seite

    width: parent ? parent.width : 600

    component HakenGruen: Symbol {
        name: "checkmark"
        size: 11
        bold: true
        color: Heft.gruen
    }
    component Nein: Text {
        text: "nein"
        textFormat: Text.PlainText
        font.pixelSize: 12
        font.weight: Font.DemiBold
        color: Heft.tinte3
    }

    MCPSeitenModell {
        id: modell
    }
    Component.onCompleted: modell.suchen()

    Text {
        width: seite.width
        topPadding: 6
        text: "Verbinde deine Meeting-Notizen mit Claude, ChatGPT und anderen KI-Apps. Der Anschluss läuft komplett auf diesem Rechner — kein Server, kein Konto. Deine Diktate bleiben außen vor, nur Notizen, Mitschriften und das Wörterbuch werden gelesen."
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: Math.round(12.5)
        lineHeightMode: Text.FixedHeight
        lineHeight: 18
        color: Heft.tinte2
    }

    EinstellungsGruppe {
        titel: "In drei Schritten"
        EZeile {
            objectName: "kopierenZeile"
            titel: "1. Konfiguration kopieren"
            sub: modell.pfadGefunden !== "" ? modell.pfadGefunden : "Sucht den MCP-Server …"
            HeftPrimaer {
                objectName: "kopieren"
                text: modell.kopiert ? "Kopiert" : "Kopieren"
                enabled: modell.pfadGefunden !== ""
                opacity: enabled ? (down ? 0.75 : 1) : 0.35
                onClicked: modell.kopieren()
            }
        }
        ETrenner {}
        EZeile {
            titel: "2. In die KI-App eintragen"
            sub: "Claude Desktop: Einstellungen → Entwickler → Konfiguration bearbeiten. Den kopierten Block dort einfügen."
            HeftSekundaer {
                objectName: "ordnerZeigen"
                text: "Ordner zeigen"
                onClicked: modell.ordnerZeigen()
            }
        }
        ETrenner {}
        EZeile {
            titel: "3. KI-App neu starten"
            sub: "Danach kennt sie deine Notizen — frag zum Beispiel „Was stand im letzten Meeting an?“"
        }
    }

    EinstellungsGruppe {
        titel: "Was die KI-App darf"
        EZeile {
            titel: "Notizen auflisten und lesen"
            sub: "Titel, Datum, Mitschrift und Zusammenfassung"
            HakenGruen {}
        }
        ETrenner {}
        EZeile {
            titel: "Notizen durchsuchen"
            sub: "Findet Stellen zu einem Begriff"
            HakenGruen {}
        }
        ETrenner {}
        EZeile {
            titel: "Wörterbuch lesen"
            sub: "Damit Antworten deine Schreibweisen treffen"
            HakenGruen {}
        }
        ETrenner {}
        EZeile {
            titel: "Diktat-Verlauf"
            sub: "Bewusst ausgeschlossen — dein Verlauf enthält alles, was du je getippt hast"
            Nein {}
        }
        ETrenner {}
        EZeile {
            titel: "Etwas ändern oder löschen"
            sub: "Der Anschluss ist nur lesend"
            Nein {}
        }
    }
}

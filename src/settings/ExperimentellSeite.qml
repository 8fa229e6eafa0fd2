import QtQuick
import Velmora.Shell
import Velmora.Hub
import Velmora.Settings

// "Experimentell": the wake phrase, the spoken send command and the bulk import.
Column {
    id: seite
    required property AppState app

    width: parent ? parent.width : 600

    EinstellungsGruppe {
        topPadding: 0
        EZeile {
            titel: "Sprachbefehl „Hey Velmora”"
            sub: "Beginnt dein Diktat mit „Hey Velmora …”, öffnet sich der Agent"
            ESchalter {
                objectName: "weckwort"
                checked: seite.app.config.wakeWordEnabled
                onToggled: seite.app.setzeFeld("wakeWordEnabled", checked)
            }
        }
        ETrenner {}
        EZeile {
            titel: "Enter-Befehl"
            sub: "Sagst du am Ende „Enter drücken” oder „abschicken”, wird die Nachricht abgeschickt"
            EMerkschalter { schluessel: "experiment.enter"; standard: false }
        }
        ETrenner {}
        EZeile {
            titel: "Sammel-Import"
            sub: "Wörterbuch und Bausteine aus einer CSV- oder Textdatei einlesen — eine Zeile je Eintrag, getrennt durch Komma, Semikolon oder Tabulator"
            SammelImportZeile {
                store: seite.app.store
            }
        }
    }
}

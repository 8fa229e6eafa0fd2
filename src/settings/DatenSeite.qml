import QtQuick
import QtQuick.Controls.Basic
import Velmora.Shell
import Velmora.Hub
import Velmora.Settings

// "Daten & Privatsphäre": what leaves the computer, the recognition choice, context awareness, and
// deleting the whole history with its recordings.
Column {
    id: seite
    required property AppState app
    /// What the last deletion could not do; empty when all of it was done.
    property string fehler

    width: parent ? parent.width : 600

    EinstellungsGruppe {
        topPadding: 0
        EZeile {
            titel: "Das Modell für alle mitverbessern"
            sub: "Velmora nutzt deine Daten grundsätzlich NICHT zum Training — dieser Schalter bleibt aus."
            ESchalter {
                objectName: "training"
                checked: false
                enabled: false
            }
        }
        ETrenner {}
        EZeile {
            objectName: "erkennung"
            titel: "Erkennung in der Cloud"
            sub: erkennungswahl.zeile("Nur die Tonaufnahme deines Diktats geht zur Erkennung an den Server — nichts wird dort behalten.")
            ErkennungsWahl {
                id: erkennungswahl
                app: seite.app
            }
        }
        ETrenner {}
        EZeile {
            titel: "Kontext-Bewusstsein"
            sub: "Velmora passt die Politur an die App an, in der du gerade schreibst."
            ESchalter {
                objectName: "kontext"
                checked: seite.app.config.cleanupEnabled
                onToggled: seite.app.setzeFeld("cleanupEnabled", checked)
            }
        }
        ETrenner {}
        EZeile {
            titel: "Verlauf auf diesem Rechner"
            sub: Einstellungshilfe.verlaufHinweis()
            HeftSekundaer {
                objectName: "verlaufLoeschen"
                text: "Verlauf löschen …"
                destruktiv: true
                onClicked: warnung.open()
            }
        }
    }

    Text {
        objectName: "loeschFehler"
        visible: seite.fehler !== ""
        width: seite.width
        topPadding: 10
        text: seite.fehler
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 12
        color: Heft.rot
    }

    EWarnung {
        id: warnung
        objectName: "loeschWarnung"
        // Takes the keys when it opens, so Escape cancels it.
        focus: true
        titel: "Wirklich den ganzen Verlauf löschen?"
        nachricht: "Das löscht sofort alle Mitschriften und Tonaufnahmen auf diesem Rechner. Das lässt sich nicht rückgängig machen."
        aktion: "Alles löschen"
        destruktiv: true
        onBestaetigt: seite.fehler = Einstellungshilfe.verlaufLoeschen(seite.app.store)
    }
}

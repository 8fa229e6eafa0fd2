import QtQuick
import Velmora.Shell
import Velmora.Hub
import Velmora.Settings

// "Allgemein": the hotkeys, the microphone, the languages, and how a dictation is recognised,
// inserted and shown.
Column {
    id: seite
    required property AppState app

    width: parent ? parent.width : 600

    /// The input a take records from, as the desktop names it; read again while the page shows, as
    /// a device plugged in or chosen in the sound settings changes it.
    property string mikrofon: Einstellungshilfe.mikrofonHinweis()
    Timer {
        interval: 2000
        repeat: true
        running: seite.visible && seite.Window.window !== null && seite.Window.window.visible
        onTriggered: seite.mikrofon = Einstellungshilfe.mikrofonHinweis()
    }

    EinstellungsGruppe {
        topPadding: 0
        EZeile {
            objectName: "kurzbefehle"
            titel: "Kurzbefehle"
            sub: Einstellungshilfe.kurzbefehlHinweis(seite.app.config)
            HeftSekundaer {
                objectName: "kurzbefehleAendern"
                text: "Ändern"
                onClicked: blatt.open()
            }
        }
        ETrenner {}
        EZeile {
            objectName: "mikrofon"
            titel: "Mikrofon"
            sub: seite.mikrofon
            HeftSekundaer {
                objectName: "mikrofonAendern"
                text: "Ändern"
                onClicked: seite.app.mikrofonEinstellungen()
            }
        }
        ETrenner {}
        EZeile {
            objectName: "sprachen"
            titel: "Diktatsprachen"
            sub: Einstellungshilfe.sprachHinweis(seite.app.config.language)
            EWahl {
                objectName: "sprachwahl"
                breite: 190
                eintraege: Einstellungshilfe.sprachen().map(s => ({ text: s.name, wert: s.code }))
                aktuell: seite.app.config.language
                onGewaehltWert: (wert) => seite.app.setzeFeld("language", wert)
            }
        }
        ETrenner {}
        EZeile {
            titel: "App-Sprache"
            sub: "Sprache der Velmora-Oberfläche"
            EWahl {
                breite: 130
                enabled: false
                eintraege: [{ text: "Deutsch", wert: "de" }]
                aktuell: "de"
            }
        }
    }

    EinstellungsGruppe {
        titel: "Diktat & Politur"
        EZeile {
            objectName: "erkennung"
            titel: "Erkennung"
            sub: erkennungswahl.zeile("Auf dem Rechner: sofort und kostenlos. Cloud: stärker bei Fachbegriffen.")
            ErkennungsWahl {
                id: erkennungswahl
                app: seite.app
            }
        }
        ETrenner {}
        EZeile {
            objectName: "nachDemDiktat"
            titel: "Nach dem Diktat"
            sub: Einstellungshilfe.einfuegeHinweis(seite.app.config.pasteMode)
            EWahl {
                objectName: "einfuegewahl"
                breite: 170
                eintraege: [{ text: "Automatisch einfügen", wert: "autoPaste" },
                            { text: "Nur kopieren", wert: "clipboardOnly" }]
                aktuell: seite.app.config.pasteMode
                onGewaehltWert: (wert) => seite.app.setzeFeld("pasteMode", wert)
            }
        }
        ETrenner {}
        EZeile {
            titel: "Änderungen nach dem Diktat zeigen"
            sub: "Karte unten, die zeigt, was die Politur ersetzt hat. Aus: Der Text wird nur eingefügt."
            EMerkschalter {
                objectName: "umformerAn"
                schluessel: "umformer.an"
                standard: true
            }
        }
        ETrenner {}
        EZeile {
            objectName: "zwischenablage"
            titel: "Alte Zwischenablage zurückholen"
            sub: Einstellungshilfe.zwischenablageHinweis(seite.app.config.clipboardRestore)
            EWahl {
                objectName: "zwischenablagewahl"
                breite: 170
                eintraege: [{ text: "Text behalten", wert: "keep" },
                            { text: "Nach dem Einfügen", wert: "afterPaste" },
                            { text: "Nach 30 Sekunden", wert: "after30" },
                            { text: "Sofort", wert: "immediate" }]
                aktuell: seite.app.config.clipboardRestore
                onGewaehltWert: (wert) => seite.app.setzeFeld("clipboardRestore", wert)
            }
        }
    }

    KurzbefehlBlatt {
        id: blatt
        objectName: "blatt"
        app: seite.app
    }
}

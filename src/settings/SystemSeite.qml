import QtQuick
import Velmora.Shell
import Velmora.Hub
import Velmora.Settings

// "System": start at login, the idle bar, the taskbar, sounds and music, notifications, the
// scratch notes, two extras and restarting the setup.
Column {
    id: seite
    required property AppState app
    /// The login item could not be changed.
    property bool anmeldungFehlgeschlagen: false

    width: parent ? parent.width : 600

    EinstellungsGruppe {
        topPadding: 0
        titel: "App"
        EZeile {
            titel: "Beim Anmelden starten"
            ESchalter {
                objectName: "anmelden"
                checked: seite.app.config.launchAtLogin
                onToggled: seite.anmeldungFehlgeschlagen = !seite.app.beimAnmeldenStarten(checked)
            }
        }
        Text {
            objectName: "anmeldeFehler"
            visible: seite.anmeldungFehlgeschlagen
            x: 18
            bottomPadding: 12
            text: "Autostart konnte nicht eingerichtet werden."
            textFormat: Text.PlainText
            font.pixelSize: 12
            color: Heft.rot
        }
        ETrenner {}
        EZeile {
            titel: "Leiste immer zeigen"
            sub: "Im Leerlauf als schmale Punktreihe — zum Verschieben ziehen"
            ESchalter {
                checked: seite.app.config.leisteImmerZeigen
                onToggled: seite.app.setzeFeld("leisteImmerZeigen", checked)
            }
        }
        ETrenner {}
        EZeile {
            objectName: "taskleiste"
            titel: "App in der Taskleiste zeigen"
            // A desktop without a tray has no icon to live in: there the idle bar holds the menu.
            sub: seite.app.infobereich
                 ? "Sonst lebt Velmora nur als Symbol im Infobereich und in der kleinen Leiste am Rand des Bildschirms"
                 : "Sonst lebt Velmora nur in der kleinen Leiste am Rand des Bildschirms — ein Rechtsklick darauf öffnet sein Menü, „velmora --beenden“ beendet es"
            ESchalter {
                checked: seite.app.config.showDock
                onToggled: seite.app.setzeFeld("showDock", checked)
            }
        }
    }

    EinstellungsGruppe {
        titel: "Klang"
        EZeile {
            titel: "Diktat- und Hinweistöne"
            ESchalter {
                checked: seite.app.config.playSounds
                onToggled: seite.app.setzeFeld("playSounds", checked)
            }
        }
        ETrenner {}
        EZeile {
            objectName: "musik"
            titel: "Musik beim Diktieren"
            sub: Einstellungshilfe.musikHinweis(seite.app.config.duckAudio)
            EWahl {
                objectName: "musikwahl"
                breite: 150
                eintraege: [{ text: "Nicht ändern", wert: "off" }, { text: "Leiser drehen", wert: "lower" },
                            { text: "Stumm schalten", wert: "mute" }]
                aktuell: seite.app.config.duckAudio
                onGewaehltWert: (wert) => seite.app.setzeFeld("duckAudio", wert)
            }
        }
    }

    EinstellungsGruppe {
        titel: "Mitteilungen"
        EZeile {
            titel: "Vorschläge"
            sub: "Tipps zur Einrichtung und besseren Nutzung — erscheinen in der Glocke"
            EMerkschalter { schluessel: "mitteilung.vorschlaege"; standard: true }
        }
        ETrenner {}
        EZeile {
            titel: "Ankündigungen"
            sub: "Neue Funktionen und Möglichkeiten"
            EMerkschalter { schluessel: "mitteilung.ankuendigungen"; standard: true }
        }
        ETrenner {}
        EZeile {
            titel: "Meilensteine"
            sub: "Wort-Meilensteine, Serien und Tempo"
            EMerkschalter { schluessel: "mitteilung.meilensteine"; standard: true }
        }
    }

    EinstellungsGruppe {
        titel: "Notizzettel"
        EZeile {
            titel: "Öffnungs-Verhalten"
            sub: "Was Alt+S und der Leisten-Knopf zeigen"
            EWahl {
                objectName: "zettelwahl"
                breite: 190
                Vorgabe {
                    id: verhalten
                    schluessel: "zettel.verhalten"
                }
                eintraege: [{ text: "Letzte Notiz fortsetzen", wert: "fortsetzen" },
                            { text: "Immer neue Notiz", wert: "neu" }]
                aktuell: verhalten.wert
                onGewaehltWert: (wert) => verhalten.wert = wert
            }
        }
    }

    EinstellungsGruppe {
        titel: "Extras"
        EZeile {
            titel: "Korrekturen automatisch ins Wörterbuch"
            sub: "Änderst du ein Diktat im Verlauf von Hand, merkt sich Velmora die Schreibweise"
            EMerkschalter { schluessel: "extra.autowoerterbuch"; standard: false }
        }
        ETrenner {}
        EZeile {
            titel: "Macher-Modus"
            sub: "Zeigt „Diktiert mit Velmora” in der Leiste, während du sprichst"
            EMerkschalter { schluessel: "extra.macher"; standard: false }
        }
    }

    EinstellungsGruppe {
        titel: "Daten"
        EZeile {
            titel: "App zurücksetzen"
            sub: "Startet die Ersteinrichtung neu — Verlauf und Wörterbuch bleiben erhalten"
            HeftSekundaer {
                objectName: "zuruecksetzen"
                text: "Zurücksetzen …"
                onClicked: warnung.open()
            }
        }
    }

    EWarnung {
        id: warnung
        objectName: "neuStartenWarnung"
        titel: "Ersteinrichtung neu starten?"
        nachricht: "Beim nächsten Öffnen führt Velmora wieder durch die Einrichtung. Es wird nichts gelöscht."
        aktion: "Neu starten"
        onBestaetigt: seite.app.setzeFeld("onboardingDone", false)
    }
}

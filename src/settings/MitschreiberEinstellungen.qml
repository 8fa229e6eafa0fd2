import QtQuick
import Velmora.Shell
import Velmora.Hub
import Velmora.Settings

// "Mitschreiber": when meetings are noticed, how long and how the note-taker records, and sharing.
Column {
    id: seite
    required property AppState app

    width: parent ? parent.width : 600

    EinstellungsGruppe {
        topPadding: 0
        titel: "Meeting-Erkennung"
        KalenderZeile {
            objectName: "kalenderzeile"
            app: seite.app
        }
        ETrenner {}
        EZeile {
            titel: "Anrufe automatisch erkennen"
            sub: "Velmora merkt am Mikrofon, wenn ein Gespräch läuft — auch ein Huddle, in den du gezogen wirst. Ohne Freigabe, ohne Anmeldung."
            EMerkschalter { schluessel: "mitschreiber.autoerkennen"; standard: true }
        }
        ETrenner {}
        EZeile {
            titel: "Maximale Aufnahmedauer"
            sub: "Der Mitschreiber stoppt bei dieser Länge von selbst"
            EWahl {
                objectName: "maxdauer"
                breite: 120
                Vorgabe {
                    id: stunden
                    schluessel: "mitschreiber.maxstunden"
                }
                eintraege: [{ text: "1 Stunde", wert: 1 }, { text: "2 Stunden", wert: 2 }, { text: "4 Stunden", wert: 4 }]
                aktuell: stunden.wert
                onGewaehltWert: (wert) => stunden.wert = wert
            }
        }
        ETrenner {}
        EZeile {
            titel: "Am Ende eines Anrufs stoppen"
            sub: "Wird Zoom, Teams oder Slack beendet, stoppt der Mitschreiber"
            EMerkschalter { schluessel: "mitschreiber.autostopp"; standard: true }
        }
    }

    EinstellungsGruppe {
        titel: "Während der Mitschreiber läuft"
        EZeile {
            titel: "Notizfenster nicht in Bildschirmaufnahmen zeigen"
            sub: "Unter X11 nicht möglich"
            // X11 cannot keep a window out of screen captures: the stored value stays as it is.
            EMerkschalter {
                objectName: "capture"
                schluessel: "mitschreiber.capture"
                standard: false
                enabled: false
            }
        }
        ETrenner {}
        EZeile {
            titel: "Notizfenster beim Start öffnen"
            sub: "Aus: Die Aufnahme läuft still, sichtbar nur an der Leiste"
            EMerkschalter { schluessel: "mitschreiber.fenster"; standard: true }
        }
        ETrenner {}
        EZeile {
            titel: "Kurzbefehl"
            sub: "Alt+M öffnet den Mitschreiber von überall — startet gleich die Aufnahme"
            Row {
                spacing: 6
                HeftTaste { text: "Alt"; anchors.verticalCenter: parent.verticalCenter }
                HeftTaste { text: "M"; anchors.verticalCenter: parent.verticalCenter }
                EMerkschalter { schluessel: "mitschreiber.kurzbefehl"; standard: true; anchors.verticalCenter: parent.verticalCenter }
            }
        }
        ETrenner {}
        EZeile {
            titel: "Nach dem Stoppen genauer erkennen"
            sub: "Während des Meetings schreibt der Rechner mit, sofort sichtbar. Danach läuft die Aufnahme noch einmal durch die Cloud — die trifft Fachbegriffe deutlich besser: Webhook statt Web-Book."
            EMerkschalter { schluessel: "mitschreiber.nachbessern"; standard: true }
        }
        ETrenner {}
        EZeile {
            titel: "Live-Mitschrift zeigen"
            sub: "Die Wörter erscheinen im Reiter Mitschrift, während gesprochen wird"
            EMerkschalter { schluessel: "mitschreiber.live"; standard: true }
        }
    }

    EinstellungsGruppe {
        titel: "Teilen"
        EZeile {
            titel: "Notizen teilen"
            bald: true
            sub: "Mitschriften sind nur in Velmora sichtbar — für Menschen, die du einlädst"
            EWahl {
                breite: 150
                enabled: false
                eintraege: [{ text: "Alle mit Link", wert: 0 }, { text: "Nur Eingeladene", wert: 1 }]
                aktuell: 0
            }
        }
        ETrenner {}
        EZeile {
            titel: "Meeting-Notizen einführen"
            sub: "Markdown- oder Textdateien werden als Notizen übernommen — die Überschrift wird zum Titel"
            NotizImportZeile {}
        }
    }
}

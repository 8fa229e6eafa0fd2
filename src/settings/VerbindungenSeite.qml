import QtQuick
import QtQuick.Controls.Basic
import Velmora.Shell
import Velmora.Hub
import Velmora.Settings

// "Verbindungen": every way Velmora reaches outside, by what each needs.
Column {
    id: seite
    required property AppState app

    width: parent ? parent.width : 600

    component HakenGruen: Symbol {
        name: "checkmark"
        size: 11
        bold: true
        color: Heft.gruen
    }

    Vorgabe {
        id: arbeitsbereich
        schluessel: "slack.workspace"
    }

    Text {
        width: seite.width
        topPadding: 6
        text: "Velmora hält deine Notizen auf diesem Rechner. Für den Weg nach draußen gibt es zwei Wege — einen, der sofort funktioniert, und einen, der später dazukommt."
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: Math.round(12.5)
        lineHeightMode: Text.FixedHeight
        lineHeight: 18
        color: Heft.tinte2
    }

    EinstellungsGruppe {
        titel: "Funktioniert jetzt"
        EZeile {
            objectName: "arbeitsbereichZeile"
            titel: "Slack-Arbeitsbereich"
            sub: Einstellungshilfe.arbeitsbereichHinweis(arbeitsbereich.wert)
            Rectangle {
                width: 150
                height: feld.implicitHeight + 8
                radius: 8
                color: "white"
                TextInput {
                    id: feld
                    objectName: "arbeitsbereichFeld"
                    x: 8
                    width: parent.width - 16
                    anchors.verticalCenter: parent.verticalCenter
                    text: arbeitsbereich.wert
                    font.pixelSize: Math.round(12.5)
                    color: Heft.tinte
                    clip: true
                    onTextEdited: arbeitsbereich.wert = text
                    Text {
                        visible: feld.text === ""
                        text: "arbeitsbereich"
                        font: feld.font
                        color: Heft.tinte3
                    }
                }
            }
        }
        ETrenner {}
        EZeile {
            titel: "Zusammenfassung in Slack teilen"
            sub: "In jeder Meeting-Notiz unter „Teilen“ — Text landet in der Zwischenablage, Slack öffnet sich"
            HeftSekundaer {
                objectName: "slackOeffnen"
                text: "Slack öffnen"
                onClicked: seite.app.slackOeffnen()
            }
        }
        ETrenner {}
        EZeile {
            titel: "Notiz als Webseite"
            sub: "Eine einzige Datei zum Verschicken — kein Server, kein Link, der irgendwo liegen bleibt"
            HakenGruen {}
        }
        ETrenner {}
        EZeile {
            objectName: "linkZeile"
            titel: "Notiz per Link teilen"
            sub: Einstellungshilfe.linkHinweis()
            Rectangle {
                width: deploy.implicitWidth + 14
                height: deploy.implicitHeight + 6
                radius: height / 2
                color: "transparent"
                border.width: 1
                border.color: Heft.linie
                Text {
                    id: deploy
                    anchors.centerIn: parent
                    text: "wartet auf Deploy"
                    font.pixelSize: 11
                    font.weight: Font.DemiBold
                    color: Heft.tinte3
                }
            }
        }
        ETrenner {}
        EZeile {
            titel: "MCP für KI-Apps"
            sub: "Läuft lokal — siehe den Punkt MCP in der Seitenleiste"
            HakenGruen {}
        }
    }

    EinstellungsGruppe {
        titel: "Braucht nichts davon"
        EZeile {
            titel: "Anrufe erkennen"
            sub: "Läuft über das Mikrofon: Sobald eine andere App aufnimmt, bietet Velmora den Mitschreiber an — Zoom, Teams, Slack-Huddle, alles gleich. Keine Anmeldung bei irgendwem."
            HakenGruen {}
        }
        ETrenner {}
        EZeile {
            titel: "Meeting-Titel"
            sub: "Steht im Fenstertitel von Zoom, Teams oder Slack und wird aus der Fensterliste gelesen — eine Freigabe braucht es nicht."
            HakenGruen {}
        }
    }

    EinstellungsGruppe {
        titel: "Nur ein Ja im Systemdialog"
        EZeile {
            titel: "Kalender-Termine"
            sub: "Erinnerung vor einem geplanten Meeting und der Termin-Name als Überschrift. Einschalten in Einstellungen → Mitschreiber; Velmora liest dann den Kalender des Desktops über den Evolution-Datenserver. Gelesen werden nur Titel und Uhrzeit, geschrieben wird nichts."
            KalenderStandMarke {
                objectName: "kalenderMarke"
                app: seite.app
            }
        }
    }

    EinstellungsGruppe {
        titel: "Kommt später"
        EZeile {
            titel: "Slack-Nachrichten mitlesen"
            bald: true
            sub: "Zusammenhang aus Kanälen in den Zusammenfassungen — dafür müsste Velmora deine Nachrichten lesen dürfen, also eine Slack-App mit Freigabe. Fürs Erkennen von Huddles ist das nicht nötig."
        }
    }
}

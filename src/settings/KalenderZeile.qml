import QtQuick
import Velmora.Shell
import Velmora.Hub
import Velmora.Settings

// "Vor geplanten Meetings erinnern": the lead time and the switch; switching on asks for the
// calendar when it is not there yet, and a refusal switches off again and says why.
EZeile {
    id: zeile
    required property AppState app

    titel: "Vor geplanten Meetings erinnern"
    sub: Einstellungshilfe.kalenderHinweis(schalter.an, schalter.abgelehnt)

    Kalenderschalter {
        id: schalter
        kalender: zeile.app.kalender
    }
    Vorgabe {
        id: vorlauf
        schluessel: "kalender.vorlauf"
    }

    Row {
        spacing: 10
        EWahl {
            objectName: "vorlaufwahl"
            breite: 110
            anchors.verticalCenter: parent.verticalCenter
            enabled: schalter.an
            eintraege: [{ text: "15 Sek.", wert: 15 }, { text: "1 Min.", wert: 60 }, { text: "5 Min.", wert: 300 }]
            aktuell: vorlauf.wert
            onGewaehltWert: (wert) => vorlauf.wert = wert
        }
        ESchalter {
            objectName: "erinnern"
            anchors.verticalCenter: parent.verticalCenter
            checked: schalter.an
            onToggled: schalter.schalten(checked)
        }
    }
}

import QtQuick
import Velmora.Shell
import Velmora.Hub
import Velmora.Settings

// "Konto": first and last name, and the sign-in by e-mail code with its error line. Each visit
// starts afresh: signed in when the service client holds tokens, else with an empty address.
Column {
    id: seite

    width: parent ? parent.width : 600

    /// A plain text field on a white rounded card.
    component Feld: Rectangle {
        id: feldRahmen
        property alias text: eingabe.text
        property string platzhalter
        property alias eingabe: eingabe
        signal bearbeitet(string text)
        height: eingabe.implicitHeight + 16
        radius: 8
        color: "white"
        TextInput {
            id: eingabe
            objectName: feldRahmen.objectName + "Eingabe"
            x: 8
            width: parent.width - 16
            anchors.verticalCenter: parent.verticalCenter
            font.pixelSize: 13
            color: Heft.tinte
            selectByMouse: true
            clip: true
            onTextEdited: feldRahmen.bearbeitet(text)
            Text {
                visible: eingabe.text === ""
                text: feldRahmen.platzhalter
                textFormat: Text.PlainText
                font: eingabe.font
                color: Heft.tinte3
            }
        }
    }

    Vorgabe {
        id: vorname
        schluessel: "konto.vorname"
    }
    Vorgabe {
        id: nachname
        schluessel: "konto.nachname"
    }
    AnmeldeAblauf {
        id: ablauf
    }

    EinstellungsGruppe {
        topPadding: 0
        EZeile {
            titel: "Vorname"
            Feld {
                objectName: "vorname"
                width: 200
                platzhalter: "Vorname"
                Component.onCompleted: text = vorname.wert === undefined ? "" : String(vorname.wert)
                onBearbeitet: (text) => vorname.wert = text
            }
        }
        ETrenner {}
        EZeile {
            titel: "Nachname"
            Feld {
                objectName: "nachname"
                width: 200
                platzhalter: "Nachname"
                Component.onCompleted: text = nachname.wert === undefined ? "" : String(nachname.wert)
                onBearbeitet: (text) => nachname.wert = text
            }
        }
        ETrenner {}
        EZeile {
            objectName: "emailZeile"
            visible: ablauf.angemeldet
            height: visible ? implicitHeight : 0
            titel: "E-Mail"
            sub: ablauf.email
            HeftSekundaer {
                objectName: "abmelden"
                text: "Abmelden"
                destruktiv: true
                onClicked: ablauf.abmelden()
            }
        }
        EZeile {
            objectName: "codeZeile"
            visible: !ablauf.angemeldet && ablauf.codeGesendet
            height: visible ? implicitHeight : 0
            titel: "Code eingeben"
            sub: "Wir haben dir einen Code an " + ablauf.adresse + " geschickt."
            Row {
                spacing: 8
                Feld {
                    objectName: "code"
                    width: 130
                    anchors.verticalCenter: parent.verticalCenter
                    platzhalter: "6-stelliger Code"
                    text: ablauf.code
                    onBearbeitet: (text) => ablauf.code = text
                }
                HeftPrimaer {
                    objectName: "anmelden"
                    anchors.verticalCenter: parent.verticalCenter
                    text: ablauf.laeuft ? "…" : "Anmelden"
                    enabled: ablauf.kannAnmelden
                    opacity: enabled ? (down ? 0.75 : 1) : 0.35
                    onClicked: ablauf.anmelden()
                }
            }
        }
        EZeile {
            objectName: "anmeldenZeile"
            visible: !ablauf.angemeldet && !ablauf.codeGesendet
            height: visible ? implicitHeight : 0
            titel: "Anmelden"
            sub: "Dein Konto hält den Erkennungs-Schlüssel — ohne Anmeldung läuft nur die lokale Erkennung."
            Row {
                spacing: 8
                Feld {
                    objectName: "adresse"
                    width: 190
                    anchors.verticalCenter: parent.verticalCenter
                    platzhalter: "E-Mail-Adresse"
                    text: ablauf.adresse
                    onBearbeitet: (text) => ablauf.adresse = text
                }
                HeftPrimaer {
                    objectName: "codeSenden"
                    anchors.verticalCenter: parent.verticalCenter
                    text: ablauf.laeuft ? "…" : "Code senden"
                    enabled: ablauf.kannSenden
                    opacity: enabled ? (down ? 0.75 : 1) : 0.35
                    onClicked: ablauf.codeSenden()
                }
            }
        }
    }

    Text {
        objectName: "kontoFehler"
        visible: ablauf.fehler !== ""
        width: seite.width
        topPadding: 10
        text: ablauf.fehler
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 12
        color: Heft.rot
    }
}

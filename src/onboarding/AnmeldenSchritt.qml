import QtQuick
import Velmora.Shell
import Velmora.Onboarding

// The sign-in by e-mail code: signed in, the code expected, or the address asked for.
Column {
    id: schritt
    required property Einrichtung einrichtung
    required property AnmeldeAblauf ablauf
    spacing: 16

    SchrittTitel {
        width: parent.width
        satz: "Dein Konto."
        betont: "Konto."
    }

    // Signed in.
    Absatz {
        objectName: "angemeldetText"
        visible: schritt.ablauf.angemeldet
        width: parent.width
        text: "Angemeldet als " + schritt.ablauf.email
              + ". Dein Konto hält den Erkennungs-Schlüssel und deine Einstellungen — auf jedem Rechner."
    }
    Bestaetigung {
        visible: schritt.ablauf.angemeldet
        anchors.horizontalCenter: parent.horizontalCenter
        text: "Angemeldet"
    }
    HeftKnopf {
        objectName: "weiterAngemeldet"
        visible: schritt.ablauf.angemeldet
        anchors.horizontalCenter: parent.horizontalCenter
        text: "Weiter"
        onClicked: schritt.einrichtung.weiter(Einrichtung.Name)
    }

    // The code expected.
    Absatz {
        visible: !schritt.ablauf.angemeldet && schritt.ablauf.codeGesendet
        width: parent.width
        text: "Wir haben dir einen Code an " + schritt.ablauf.adresse + " geschickt."
    }
    HeftFeld {
        objectName: "code"
        visible: !schritt.ablauf.angemeldet && schritt.ablauf.codeGesendet
        anchors.horizontalCenter: parent.horizontalCenter
        platzhalter: "6-stelliger Code"
        zuerst: true
        text: schritt.ablauf.code
        onTextEdited: schritt.ablauf.code = text
        onAccepted: if (schritt.ablauf.kannAnmelden) schritt.ablauf.anmelden()
    }
    HeftKnopf {
        objectName: "anmelden"
        visible: !schritt.ablauf.angemeldet && schritt.ablauf.codeGesendet
        anchors.horizontalCenter: parent.horizontalCenter
        text: schritt.ablauf.laeuft ? "…" : "Anmelden"
        enabled: schritt.ablauf.kannAnmelden
        onClicked: schritt.ablauf.anmelden()
    }
    TextKnopf {
        objectName: "andereAdresse"
        visible: !schritt.ablauf.angemeldet && schritt.ablauf.codeGesendet
        anchors.horizontalCenter: parent.horizontalCenter
        text: "Andere Adresse"
        color: Blatt.grau
        onClicked: schritt.ablauf.andereAdresse()
    }

    // The address asked for.
    Absatz {
        visible: !schritt.ablauf.angemeldet && !schritt.ablauf.codeGesendet
        width: parent.width
        text: "Nur deine E-Mail-Adresse, kein Passwort. Wir schicken dir einen Code — der Rest passiert hier."
    }
    HeftFeld {
        objectName: "adresse"
        visible: !schritt.ablauf.angemeldet && !schritt.ablauf.codeGesendet
        anchors.horizontalCenter: parent.horizontalCenter
        platzhalter: "E-Mail-Adresse"
        zuerst: true
        text: schritt.ablauf.adresse
        onTextEdited: schritt.ablauf.adresse = text
        onAccepted: if (schritt.ablauf.kannSenden) schritt.ablauf.codeSenden()
    }
    HeftKnopf {
        objectName: "codeSenden"
        visible: !schritt.ablauf.angemeldet && !schritt.ablauf.codeGesendet
        anchors.horizontalCenter: parent.horizontalCenter
        text: schritt.ablauf.laeuft ? "…" : "Code senden"
        enabled: schritt.ablauf.kannSenden
        onClicked: schritt.ablauf.codeSenden()
    }
    TextKnopf {
        objectName: "spaeter"
        visible: !schritt.ablauf.angemeldet && !schritt.ablauf.codeGesendet
        anchors.horizontalCenter: parent.horizontalCenter
        text: "Später anmelden"
        color: Blatt.flieder
        onClicked: schritt.einrichtung.weiter(Einrichtung.Name)
    }

    Text {
        objectName: "fehler"
        visible: schritt.ablauf.fehler.length > 0
        width: parent.width
        text: schritt.ablauf.fehler
        textFormat: Text.PlainText
        font.pixelSize: 12
        color: Blatt.fehler
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
    }
}

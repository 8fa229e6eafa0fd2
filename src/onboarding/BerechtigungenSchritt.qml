import QtQuick
import Velmora.Shell
import Velmora.Onboarding

// The two permissions: the cards tick themselves off on the wizard's beat, and the wizard moves on
// by itself once both are there.
Column {
    id: schritt
    required property Einrichtung einrichtung
    spacing: 16

    SchrittTitel {
        width: parent.width
        satz: "Zwei Freigaben, mehr nicht."
        betont: "Zwei"
    }
    Absatz {
        width: parent.width
        text: "Unter Linux fragt kein Systemdialog nach. Sobald beides bereit ist, haken sich die Karten von selbst ab — du musst hier nichts bestätigen."
    }
    Column {
        width: parent.width
        topPadding: 4
        spacing: 10
        RechteKarte {
            objectName: "mikrofonKarte"
            width: parent.width
            titel: "Mikrofon"
            grund: "Damit Velmora dich hören kann."
            erteilt: schritt.einrichtung.mikroErlaubt
            schonGefragt: schritt.einrichtung.mikroSchonGefragt
            onAktion: schritt.einrichtung.mikrofonAktion()
        }
        RechteKarte {
            objectName: "hilfenKarte"
            width: parent.width
            titel: "Bedienungshilfen"
            grund: schritt.einrichtung.hilfenGrund.length > 0 ? schritt.einrichtung.hilfenGrund
                   : "Schreibt den fertigen Text in deine Apps und hört die Diktiertaste. Nichts wird gespeichert oder verkauft."
            erteilt: schritt.einrichtung.hilfenErlaubt
            schonGefragt: schritt.einrichtung.hilfenSchonGefragt
            onAktion: schritt.einrichtung.hilfenAktion()
        }
    }
    Bestaetigung {
        objectName: "danke"
        visible: schritt.einrichtung.mikroErlaubt && schritt.einrichtung.hilfenErlaubt
        anchors.horizontalCenter: parent.horizontalCenter
        groesse: 12
        text: "Danke für dein Vertrauen — weiter geht's …"
    }
}

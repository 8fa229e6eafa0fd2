import QtQuick
import Velmora.Hub
import Velmora.Onboarding

// The first and last name, stored as they are typed; "Weiter" needs a first name.
Column {
    id: schritt
    required property Einrichtung einrichtung
    spacing: 16

    Vorgabe {
        id: vorname
        schluessel: "konto.vorname"
    }
    Vorgabe {
        id: nachname
        schluessel: "konto.nachname"
    }
    readonly property string vornameText: vorname.wert === undefined ? "" : String(vorname.wert)

    SchrittTitel {
        width: parent.width
        satz: "Wie heißt du?"
        betont: "du?"
    }
    Absatz {
        width: parent.width
        text: "Damit dich Velmora richtig anspricht — und damit Meeting-Notizen wissen, wer „ich“ ist."
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 10
        HeftFeld {
            objectName: "vorname"
            width: 215
            platzhalter: "Vorname"
            zuerst: true
            Component.onCompleted: text = schritt.vornameText
            onTextEdited: vorname.wert = text
            onAccepted: schritt.weiter()
        }
        HeftFeld {
            objectName: "nachname"
            width: 215
            platzhalter: "Nachname"
            Component.onCompleted: text = nachname.wert === undefined ? "" : String(nachname.wert)
            onTextEdited: nachname.wert = text
            onAccepted: schritt.weiter()
        }
    }
    /// "Weiter", also Return in either field, once it may.
    function weiter() {
        if (weiterKnopf.enabled)
            einrichtung.weiter(Einrichtung.Wofuer)
    }
    HeftKnopf {
        id: weiterKnopf
        objectName: "weiter"
        anchors.horizontalCenter: parent.horizontalCenter
        text: "Weiter"
        // Spaces and tabs around it do not make a name.
        enabled: schritt.vornameText.replace(/^[ \t]+|[ \t]+$/g, "").length > 0
        onClicked: schritt.weiter()
    }
}

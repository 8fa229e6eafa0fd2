import QtQuick
import QtQuick.Templates as T
import Velmora.Shell
import Velmora.Hub
import Velmora.Onboarding

// The setup wizard: the page, the watermark, the header with back, chapters and skip, the progress
// bar and the current step, which slides in from the right while the last one slides out to the left.
Item {
    id: wurzel
    required property AppState app
    /// The step opened at, by its name.
    property string ab: "willkommen"
    /// The wizard is over: the shell marks the setup as done and shows the hub.
    signal fertig()

    readonly property alias einrichtung: einrichtung
    readonly property alias anmeldung: anmeldung
    readonly property bool dunkel: einrichtung.dunkel
    /// The practice field's text, kept while the wizard lives.
    property string probeText
    /// The step view shown now.
    readonly property Item schrittInhalt: buehne.aktuell ? buehne.aktuell.inhalt : null

    function inhaltFuer(roh) {
        return [willkommenTeil, anmeldenTeil, nameTeil, wofuerTeil, berufTeil, orteTeil,
                berechtigungenTeil, mikrofontestTeil, kurzbefehlTeil, probeTeil, tempoTeil, geschafftTeil][roh]
    }

    implicitWidth: 760
    implicitHeight: 620

    Einrichtung {
        id: einrichtung
        ab: wurzel.ab
        onFertig: wurzel.fertig()
        onMikrofonEinstellungen: wurzel.app.mikrofonEinstellungen()
        onHilfenEinstellungen: wurzel.app.hilfenEinstellungen()
    }
    // The sign-in keeps what was typed while the user goes back and forth. A sign-in by code on
    // its step moves on to the name; one the keychain turns up only shows the signed-in variant.
    AnmeldeAblauf {
        id: anmeldung
        onAnmeldungGelungen: {
            if (einrichtung.schritt === Einrichtung.Anmelden)
                einrichtung.weiter(Einrichtung.Name)
        }
    }

    Rectangle {
        anchors.fill: parent
        color: wurzel.dunkel ? Blatt.nacht : Blatt.papier
    }

    // The product's initial, faint, behind everything; it takes no input.
    Text {
        objectName: "wasserzeichen"
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: 180
        anchors.verticalCenterOffset: 60
        text: "v"
        textFormat: Text.PlainText
        font.family: Blatt.serif
        font.pixelSize: 560
        font.weight: Font.Medium
        font.italic: true
        color: wurzel.dunkel ? Qt.rgba(1, 1, 1, 0.03) : Qt.rgba(0x1D / 255, 0x1C / 255, 0x22 / 255, 0.04)
    }

    Item {
        id: spalte
        anchors.fill: parent
        anchors.leftMargin: 44
        anchors.rightMargin: 44
        anchors.topMargin: 26
        anchors.bottomMargin: 26

        // The header: back, the chapters, skip.
        Item {
            id: kopf
            width: parent.width
            height: 22

            T.AbstractButton {
                id: zurueckKnopf
                objectName: "zurueck"
                text: "Zurück"
                width: 30
                height: parent.height
                anchors.left: parent.left
                enabled: einrichtung.zurueckMoeglich
                opacity: enabled ? 1 : 0
                onClicked: einrichtung.zurueck()
                contentItem: Text {
                    text: Symbole.zeichen("chevron.left")
                    textFormat: Text.PlainText
                    font.family: Symbole.schrift
                    font.pixelSize: 16
                    verticalAlignment: Text.AlignVCenter
                    color: wurzel.dunkel ? Qt.rgba(1, 1, 1, 0.5) : Blatt.grau
                }
                background: Item {
                    Fokusring {
                        an: zurueckKnopf.visualFocus
                        rundung: 4
                        farbe: Blatt.flieder
                    }
                }
            }

            // Centred in the room between back and skip.
            Row {
                objectName: "kapitel"
                anchors.verticalCenter: parent.verticalCenter
                x: 30 + (kopf.width - 30 - ueberspringen.width - width) / 2
                spacing: 18
                Repeater {
                    model: einrichtung.kapitelNamen
                    Text {
                        required property string modelData
                        required property int index
                        readonly property bool aktuell: index === einrichtung.kapitel
                        text: modelData.toUpperCase()
                        textFormat: Text.PlainText
                        font.pixelSize: Math.round(10.5)
                        font.letterSpacing: 1.4
                        font.weight: aktuell ? Font.Bold : Font.Medium
                        color: aktuell ? (wurzel.dunkel ? "white" : Blatt.tinte)
                                       : (wurzel.dunkel ? Qt.rgba(1, 1, 1, 0.35)
                                                        : Qt.rgba(0x8A / 255, 0x85 / 255, 0x80 / 255, 0.75))
                    }
                }
            }

            T.AbstractButton {
                id: ueberspringen
                objectName: "ueberspringen"
                text: "Überspringen"
                implicitWidth: implicitContentWidth
                implicitHeight: implicitContentHeight
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                enabled: einrichtung.ueberspringbar
                opacity: enabled ? 1 : 0
                onClicked: einrichtung.ueberspringen()
                contentItem: Text {
                    text: ueberspringen.text
                    textFormat: Text.PlainText
                    font.pixelSize: Math.round(11.5)
                    color: wurzel.dunkel ? Qt.rgba(1, 1, 1, 0.5) : Blatt.grau
                }
                background: Item {
                    Fokusring {
                        an: ueberspringen.visualFocus
                        rundung: 4
                        farbe: Blatt.flieder
                    }
                }
            }
        }

        // The progress: one twelfth per step.
        Rectangle {
            id: spur
            objectName: "fortschritt"
            anchors.top: kopf.bottom
            anchors.topMargin: 12
            width: parent.width
            height: 4
            radius: 2
            color: wurzel.dunkel ? Qt.rgba(1, 1, 1, 0.12) : Blatt.linie
            Rectangle {
                objectName: "fortschrittFuellung"
                height: parent.height
                radius: 2
                color: Blatt.flieder
                width: einrichtung.fortschritt * spur.width
                Behavior on width {
                    Feder {
                        antwort: 0.5
                        daempfungsanteil: 0.9
                    }
                }
            }
        }

        // The step, centred between the header and the bottom, at most 500 wide.
        Item {
            id: buehne
            objectName: "schrittFlaeche"
            anchors.top: spur.bottom
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(500, parent.width)

            property Item aktuell: null

            function wechseln() {
                const alt = aktuell
                aktuell = schrittKomponente.createObject(buehne, {
                    schritt: einrichtung.schritt,
                    versatz: alt ? buehne.width : 0
                })
                aktuell.versatz = 0
                if (alt)
                    alt.gehen(-buehne.width)
            }
            Component.onCompleted: wechseln()
            Connections {
                target: einrichtung
                function onSchrittChanged() {
                    if (!buehne.aktuell || buehne.aktuell.schritt !== einrichtung.schritt)
                        buehne.wechseln()
                }
            }
        }
    }

    Component {
        id: willkommenTeil
        WillkommenSchritt {
            einrichtung: wurzel.einrichtung
        }
    }
    Component {
        id: anmeldenTeil
        AnmeldenSchritt {
            einrichtung: wurzel.einrichtung
            ablauf: anmeldung
        }
    }
    Component {
        id: nameTeil
        NameSchritt {
            einrichtung: wurzel.einrichtung
        }
    }
    Component {
        id: wofuerTeil
        FrageKarte {
            einrichtung: wurzel.einrichtung
            frage: "Wofür willst du Velmora nutzen?"
            hinweis: "Danach richtet sich, was wir dir zuerst zeigen."
            optionen: ["Diktieren statt tippen", "Meetings mitschreiben", "Beides"]
            schluessel: "frage.wofuer"
            danach: Einrichtung.Beruf
        }
    }
    Component {
        id: berufTeil
        FrageKarte {
            einrichtung: wurzel.einrichtung
            frage: "Was machst du beruflich?"
            hinweis: "Hilft uns, Beispiele zu wählen, die zu dir passen."
            optionen: ["Gründung / Führung", "Vertrieb", "Entwicklung", "Beratung", "Marketing", "Gesundheit",
                       "Studium", "Etwas anderes"]
            schluessel: "frage.beruf"
            danach: Einrichtung.Orte
        }
    }
    Component {
        id: orteTeil
        FrageKarte {
            einrichtung: wurzel.einrichtung
            frage: "Wo tippst du am meisten?"
            hinweis: "Wähl ruhig mehrere — dort passt Velmora den Ton an."
            optionen: ["E-Mail", "WhatsApp & Chats", "Slack / Teams", "Dokumente", "KI-Tools", "Code-Editor"]
            mehrfach: true
            schluessel: "frage.orte"
            danach: Einrichtung.Berechtigungen
        }
    }
    Component {
        id: berechtigungenTeil
        BerechtigungenSchritt {
            einrichtung: wurzel.einrichtung
        }
    }
    Component {
        id: mikrofontestTeil
        MikrofontestSchritt {
            einrichtung: wurzel.einrichtung
        }
    }
    Component {
        id: kurzbefehlTeil
        KurzbefehlSchritt {
            einrichtung: wurzel.einrichtung
            app: wurzel.app
        }
    }
    Component {
        id: probeTeil
        ProbeSchritt {
            einrichtung: wurzel.einrichtung
            app: wurzel.app
            wizard: wurzel
        }
    }
    Component {
        id: tempoTeil
        TempoSchritt {
            einrichtung: wurzel.einrichtung
            store: wurzel.app.store
        }
    }
    Component {
        id: geschafftTeil
        GeschafftSchritt {
            einrichtung: wurzel.einrichtung
            infobereich: wurzel.app.infobereich
        }
    }

    Component {
        id: schrittKomponente
        SchrittPlatz {
            wizard: wurzel
            breite: buehne.width
            width: buehne.width
            height: buehne.height
        }
    }
}

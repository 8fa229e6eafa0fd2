import QtQuick
import QtQuick.Controls.Basic as B
import Velmora.Shell
import Velmora.Hub
import Velmora.Onboarding

// The practice dictation into a new e-mail: the session pastes into the field like into any app.
Column {
    id: schritt
    required property Einrichtung einrichtung
    required property AppState app
    required property Item wizard
    spacing: 14
    readonly property bool gelungen: einrichtung.probeGelungen(wizard.probeText)

    SchrittTitel {
        width: parent.width
        satz: "Diktiere eine E-Mail — freihändig."
        betont: "freihändig."
    }
    Text {
        objectName: "anleitung"
        width: parent.width
        function roh(s) {
            return s.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
        }
        text: "Klick ins Feld, halte <b><font color=\"" + Blatt.tinte + "\">" + roh(schritt.app.config.dictationLabel)
              + "</font></b> und sprich nach: „Hallo Lena, passt dir Freitag um drei? — Äh nein, lieber um vier. Grüße!“"
        textFormat: Text.StyledText
        font.pixelSize: Math.round(12.5)
        color: Blatt.grau
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
    }

    // The e-mail mock-up.
    Item {
        width: parent.width
        height: post.height
        Rectangle {
            anchors.fill: post
            anchors.topMargin: 6
            anchors.bottomMargin: -6
            radius: 12
            color: Qt.rgba(0x1D / 255, 0x1C / 255, 0x22 / 255, 0.05)
        }
        Rectangle {
            id: post
            width: parent.width
            height: spalte.height
            radius: 12
            color: Blatt.karte
            clip: true
            Column {
                id: spalte
                width: parent.width
                Rectangle {
                    width: parent.width
                    height: 25
                    color: Blatt.papier
                    radius: 12
                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 12
                        color: Blatt.papier
                    }
                    Row {
                        x: 12
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 6
                        Repeater {
                            model: ["#FF5F57", "#FEBC2E", "#28C840"]
                            Rectangle {
                                required property string modelData
                                width: 9
                                height: 9
                                radius: 4.5
                                color: modelData
                            }
                        }
                    }
                    Text {
                        anchors.centerIn: parent
                        text: "Neue E-Mail"
                        textFormat: Text.PlainText
                        font.pixelSize: 11
                        color: Blatt.grau
                    }
                }
                Repeater {
                    model: ["An:  Lena Berger", "Betreff:  Termin am Freitag"]
                    Column {
                        required property string modelData
                        width: spalte.width
                        Text {
                            x: 14
                            topPadding: 6
                            bottomPadding: 6
                            text: parent.modelData
                            textFormat: Text.PlainText
                            font.pixelSize: Math.round(11.5)
                            color: Blatt.grau
                        }
                        Rectangle {
                            width: parent.width
                            height: 1
                            color: Blatt.linie
                        }
                    }
                }
                Item {
                    width: parent.width
                    height: 92
                    B.TextArea {
                        id: feld
                        objectName: "probeFeld"
                        anchors.fill: parent
                        leftPadding: 10
                        rightPadding: 10
                        topPadding: 10
                        font.pixelSize: 13
                        color: Blatt.tinte
                        wrapMode: TextEdit.Wrap
                        textFormat: TextEdit.PlainText
                        background: null
                        text: schritt.wizard.probeText
                        onTextChanged: schritt.wizard.probeText = text
                    }
                    Text {
                        x: 15
                        y: 10
                        visible: feld.text.length === 0
                        text: "Hier landet dein gesprochener Text …"
                        textFormat: Text.PlainText
                        font.pixelSize: 13
                        color: Qt.rgba(0x8A / 255, 0x85 / 255, 0x80 / 255, 0.6)
                    }
                }
            }
        }
        Rectangle {
            anchors.fill: post
            radius: 12
            color: "transparent"
            border.width: 1
            border.color: schritt.gelungen ? Qt.rgba(0x3F / 255, 0x9B / 255, 0x63 / 255, 0.5) : Blatt.linie
        }
    }

    // Where the dictation goes: the settings' default reads "on the computer", which serves only a
    // language with an installed model.
    Erkennungsweg {
        id: weg
        sprache: schritt.app.config.language
        wahl: schritt.app.config.erkennung
    }
    Text {
        objectName: "erkennungsweg"
        visible: text !== ""
        width: parent.width
        text: weg.hinweis
        textFormat: Text.PlainText
        font.pixelSize: Math.round(11.5)
        color: Blatt.grau
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
    }
    Text {
        visible: !schritt.gelungen
        anchors.horizontalCenter: parent.horizontalCenter
        text: "Sobald Text ankommt, geht es hier weiter."
        textFormat: Text.PlainText
        font.pixelSize: Math.round(11.5)
        color: Blatt.grau
    }
    TextKnopf {
        objectName: "spaeterUeben"
        visible: !schritt.gelungen
        anchors.horizontalCenter: parent.horizontalCenter
        text: "Später üben — erst mal weiter"
        color: Blatt.flieder
        onClicked: schritt.einrichtung.weiter(Einrichtung.Tempo)
    }
    Bestaetigung {
        objectName: "probeGelungen"
        visible: schritt.gelungen
        anchors.horizontalCenter: parent.horizontalCenter
        text: "Sauber — genau so fühlt es sich ab jetzt überall an."
    }
    HeftKnopf {
        objectName: "probeWeiter"
        visible: schritt.gelungen
        anchors.horizontalCenter: parent.horizontalCenter
        text: "Weiter"
        onClicked: schritt.einrichtung.weiter(Einrichtung.Tempo)
    }
}

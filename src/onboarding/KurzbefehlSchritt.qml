import QtQuick
import Velmora.Shell
import Velmora.Hub
import Velmora.Onboarding

// The dictation key: the current one as a large key cap, a recorder for another one, and how the
// key is used.
Column {
    id: schritt
    required property Einrichtung einrichtung
    required property AppState app
    spacing: 18

    SchrittTitel {
        width: parent.width
        satz: "Deine Diktiertaste."
        betont: "Diktiertaste."
    }
    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        width: kappe.width
        height: kappe.height
        Rectangle {
            anchors.fill: kappe
            anchors.topMargin: 6
            anchors.bottomMargin: -6
            radius: 16
            color: Qt.rgba(0x1D / 255, 0x1C / 255, 0x22 / 255, 0.18)
        }
        Rectangle {
            id: kappe
            width: taste.implicitWidth + 60
            height: taste.implicitHeight + 32
            radius: 16
            gradient: Gradient {
                GradientStop { position: 0; color: "#2A2830" }
                GradientStop { position: 1; color: "#1D1C22" }
            }
            Text {
                id: taste
                objectName: "tastenkappe"
                anchors.centerIn: parent
                text: schritt.app.config.dictationLabel
                textFormat: Text.PlainText
                font.family: "DejaVu Sans Mono"
                font.pixelSize: 38
                font.bold: true
                color: "white"
            }
        }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 10
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: "Andere Taste?"
            textFormat: Text.PlainText
            font.pixelSize: 12
            color: Blatt.grau
        }
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: recorder.width + 12
            height: recorder.height + 12
            radius: 10
            color: "#2A2830"
            ShortcutRecorder {
                id: recorder
                objectName: "recorder"
                x: 6
                y: 6
                hell: false
                conflictsWith: []
                shortcut: schritt.einrichtung.diktierTaste(schritt.app.config)
                // Made distinct from the other hotkeys at once, as the next start would.
                onAufgenommen: (neu) => schritt.app.setzeKurzbefehl("dictationShortcut", neu)
            }
        }
    }
    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 9
        Repeater {
            model: [
                { symbol: "hand.tap", text: "Halten und sprechen — loslassen, fertig." },
                { symbol: "hands.clap", text: "Kurz antippen für freihändiges Diktat, nochmal tippen zum Beenden." },
                { symbol: "arrow.uturn.left", text: "esc verwirft. Es geht nie etwas verloren — alles liegt im Verlauf." },
            ]
            Row {
                required property var modelData
                spacing: 10
                Symbol {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20
                    name: parent.modelData.symbol
                    size: 14
                    color: Blatt.flieder
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: parent.modelData.text
                    textFormat: Text.PlainText
                    font.pixelSize: Math.round(12.5)
                    color: Blatt.grau
                }
            }
        }
    }
    HeftKnopf {
        objectName: "ausprobieren"
        anchors.horizontalCenter: parent.horizontalCenter
        text: "Ausprobieren"
        onClicked: schritt.einrichtung.weiter(Einrichtung.Probe)
    }
}

import QtQuick
import Velmora.Shell
import Velmora.Onboarding

// The microphone test: 26 bars that rise from the middle with the level, and "Weiter" once the
// microphone was heard.
Column {
    id: schritt
    required property Einrichtung einrichtung
    spacing: 18

    SchrittTitel {
        width: parent.width
        satz: "Sag kurz irgendetwas."
        betont: "irgendetwas."
    }
    Absatz {
        width: parent.width
        text: "Die Balken sollen ausschlagen, wenn du sprichst — dann sitzt dein Mikrofon."
    }
    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        width: balken.width + 60
        height: 64 + 36
        Rectangle {
            anchors.fill: parent
            anchors.topMargin: 4
            anchors.bottomMargin: -4
            radius: 16
            color: Qt.rgba(0x1D / 255, 0x1C / 255, 0x22 / 255, 0.04)
        }
        Rectangle {
            anchors.fill: parent
            radius: 16
            color: Blatt.karte
        }
        Row {
            id: balken
            objectName: "balken"
            anchors.centerIn: parent
            height: 64
            spacing: 5
            Repeater {
                model: 26
                Rectangle {
                    required property int index
                    readonly property real pegel: schritt.einrichtung.pegel
                    anchors.verticalCenter: parent.verticalCenter
                    width: 5
                    radius: 2.5
                    height: pegel >= 0 ? schritt.einrichtung.balkenHoehe(index) : 10
                    color: pegel >= 0 && schritt.einrichtung.balkenAn(index) ? Blatt.flieder : Blatt.linie
                    Behavior on height {
                        NumberAnimation {
                            duration: 80
                        }
                    }
                }
            }
        }
    }
    Text {
        objectName: "lausche"
        visible: !schritt.einrichtung.gehoert
        anchors.horizontalCenter: parent.horizontalCenter
        text: "Ich lausche …"
        textFormat: Text.PlainText
        font.pixelSize: 12
        color: Blatt.grau
    }
    Bestaetigung {
        objectName: "gehoert"
        visible: schritt.einrichtung.gehoert
        anchors.horizontalCenter: parent.horizontalCenter
        text: "Laut und deutlich!"
    }
    HeftKnopf {
        objectName: "mikrofonWeiter"
        visible: schritt.einrichtung.gehoert
        anchors.horizontalCenter: parent.horizontalCenter
        text: "Weiter"
        onClicked: schritt.einrichtung.weiter(Einrichtung.Kurzbefehl)
    }
}

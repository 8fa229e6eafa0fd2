import QtQuick
import Velmora.Shell
import Velmora.Hub
import Velmora.Onboarding
import QtQuick.Templates as T

// One profile question: the chips of its answers, one or several chosen, stored sorted by the button.
Column {
    id: karte
    required property Einrichtung einrichtung
    property string frage
    property string hinweis
    property var optionen: []
    property bool mehrfach: false
    property string schluessel
    /// The step the button leads to.
    property int danach
    property var gewaehlt: []

    spacing: 18
    Component.onCompleted: gewaehlt = einrichtung.antworten(schluessel)

    function waehle(a) {
        if (!mehrfach) {
            gewaehlt = [a]
            return
        }
        const i = gewaehlt.indexOf(a)
        const neu = gewaehlt.slice()
        if (i >= 0)
            neu.splice(i, 1)
        else
            neu.push(a)
        gewaehlt = neu
    }

    Text {
        width: parent.width
        text: karte.frage
        textFormat: Text.PlainText
        font.family: Blatt.serif
        font.pixelSize: 27
        font.weight: Font.Medium
        color: Blatt.tinte
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
    }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        text: karte.hinweis
        textFormat: Text.PlainText
        font.pixelSize: Math.round(12.5)
        color: Blatt.grau
    }
    FlussLayout {
        id: chips
        objectName: "chips"
        abstand: 8
        width: Math.min(440, karte.width)
        height: implicitHeight
        anchors.horizontalCenter: parent.horizontalCenter
        Repeater {
            model: karte.optionen
            T.AbstractButton {
                id: chip
                required property string modelData
                readonly property bool an: karte.gewaehlt.indexOf(modelData) >= 0
                objectName: "chip:" + modelData
                text: modelData
                implicitWidth: beschriftung.implicitWidth + 28
                implicitHeight: beschriftung.implicitHeight + 18
                onClicked: karte.waehle(chip.modelData)
                background: Rectangle {
                    radius: height / 2
                    color: chip.an ? Blatt.tinte : "white"
                    border.width: 1
                    border.color: Blatt.linie
                    Fokusring {
                        an: chip.visualFocus
                        rundung: parent.radius
                        farbe: Blatt.flieder
                    }
                }
                Text {
                    id: beschriftung
                    anchors.centerIn: parent
                    text: chip.modelData
                    textFormat: Text.PlainText
                    font.pixelSize: 13
                    font.weight: Font.Medium
                    color: chip.an ? "white" : Blatt.tinte
                }
            }
        }
    }
    Item {
        width: frageKnopf.width
        height: frageKnopf.height + 6
        anchors.horizontalCenter: parent.horizontalCenter
        HeftPrimaer {
            id: frageKnopf
            objectName: "frageKnopf"
            y: 6
            text: karte.gewaehlt.length === 0 ? "Überspringen" : "Weiter"
            onClicked: {
                karte.einrichtung.antwortenSpeichern(karte.schluessel, karte.gewaehlt)
                karte.einrichtung.weiter(karte.danach)
            }
        }
    }
}

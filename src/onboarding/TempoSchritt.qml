import QtQuick
import Velmora.Onboarding

// The dark page: the speed of the newest dictation against typing at 50 words per minute.
Column {
    id: schritt
    required property Einrichtung einrichtung
    required property var store
    spacing: 22
    // Measured once, when the page is shown.
    readonly property var tempo: einrichtung.tempo(store)

    SchrittTitel {
        width: parent.width
        satz: "Stark!"
        betont: "Stark!"
        dunkel: true
    }
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: vergleich.width + 48
        height: vergleich.height + 48
        radius: 16
        color: Qt.rgba(1, 1, 1, 0.05)
        Row {
            id: vergleich
            anchors.centerIn: parent
            spacing: 26
            Repeater {
                model: [
                    { label: "TIPPEN", labelFarbe: Qt.rgba(1, 1, 1, 0.4), breite: schritt.tempo.tippBreite,
                      balken: Qt.rgba(1, 1, 1, 0.18), wert: "50 Wörter/min", wertFarbe: Qt.rgba(1, 1, 1, 0.5) },
                    { label: "DEINE STIMME", labelFarbe: Blatt.flieder, breite: 130,
                      balken: Blatt.flieder, wert: schritt.tempo.wpm + " Wörter/min", wertFarbe: Qt.rgba(1, 1, 1, 0.8) },
                ]
                Column {
                    required property var modelData
                    required property int index
                    objectName: index === 0 ? "tippen" : "stimme"
                    anchors.bottom: parent.bottom
                    spacing: 8
                    Text {
                        text: parent.modelData.label
                        textFormat: Text.PlainText
                        font.pixelSize: 10
                        font.bold: true
                        font.letterSpacing: 1.6
                        color: parent.modelData.labelFarbe
                    }
                    Rectangle {
                        objectName: "balken"
                        width: parent.modelData.breite
                        height: 12
                        radius: 6
                        color: parent.modelData.balken
                    }
                    Text {
                        objectName: "wert"
                        text: parent.modelData.wert
                        textFormat: Text.PlainText
                        // The two speeds are what a screen reader reads out of this page.
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        font.pixelSize: 11
                        color: parent.modelData.wertFarbe
                    }
                }
            }
        }
    }
    Text {
        objectName: "faktorSatz"
        width: parent.width
        text: "Du sprichst rund <b><font color=\"" + Blatt.flieder + "\">×" + schritt.tempo.faktor
              + " schneller</font></b>, als der Durchschnitt tippt."
        textFormat: Text.StyledText
        font.pixelSize: 14
        color: Qt.rgba(1, 1, 1, 0.75)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
    }
    HeftKnopf {
        objectName: "tempoWeiter"
        anchors.horizontalCenter: parent.horizontalCenter
        hell: true
        text: "Weiter"
        onClicked: schritt.einrichtung.weiter(Einrichtung.Geschafft)
    }
}

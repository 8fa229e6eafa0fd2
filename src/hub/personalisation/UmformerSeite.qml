import QtQuick
import QtQuick.Layouts
import Velmora.Shell
import Velmora.Hub
import Velmora.Personalisation

// The transformers page: the header's switch "Aktiv" (it governs the change preview card), the
// intro card, "Standard anlegen" and "Neu erstellen", and the cards of the rules in stored order in
// three columns with the create tile last. Built anew on every visit, no sheet open.
HeftSeite {
    id: seite
    objectName: "umformerSeite"
    required property var store
    maxBreite: 940
    spacing: 0

    UmformerModell {
        id: modell
        store: seite.store
    }
    Vorgabe {
        id: an
        schluessel: "umformer.an"
        standard: true
    }

    Component {
        id: blattBauplan
        UmformerBlatt {
            onClosed: destroy()
        }
    }
    /// Opens the sheet for a rule (a card's map), or for a new one with null.
    function oeffneBlatt(regel) {
        blattBauplan.createObject(seite, { modell: modell, regel: regel }).open()
    }

    SeitenKopf {
        Layout.fillWidth: true

        HeftTitel {
            text: "Umformer"
            beta: true
        }
        Item {
            Layout.fillWidth: true
        }
        RowLayout {
            spacing: 8

            Text {
                text: "Aktiv"
                font.pixelSize: 12
                color: Heft.tinte2
            }
            Schalter {
                objectName: "aktiv"
                checked: an.wert === true
                onToggled: {
                    an.wert = checked
                    checked = Qt.binding(() => an.wert === true)
                }
            }
            // Labels only: no key is bound to them.
            HeftTaste {
                text: "Alt"
            }
            HeftTaste {
                text: "O"
            }
            BaldMarke {}
        }
    }

    Item {
        objectName: "einfuehrung"
        Layout.fillWidth: true
        Layout.topMargin: 22
        implicitHeight: einfuehrung.implicitHeight + 48

        Rundform {
            anchors.fill: parent
            radius: 14
            von: Qt.rgba(36 / 255, 48 / 255, 59 / 255, 1)
            bis: Qt.rgba(20 / 255, 27 / 255, 34 / 255, 1)
        }
        ColumnLayout {
            id: einfuehrung
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 24
            spacing: 10

            Text {
                Layout.fillWidth: true
                text: "<i>Umformen</i> wirkt überall, wo du schreibst"
                textFormat: Text.StyledText
                wrapMode: Text.Wrap
                font.family: Heft.serif
                font.pixelSize: 24
                font.weight: Font.Medium
                color: "white"
            }
            Text {
                Layout.fillWidth: true
                Layout.maximumWidth: 620
                text: "Verbessere Klarheit und Kürze, nachdem du in Sprechgeschwindigkeit geschrieben hast. Deine Regeln aus der Personalisierung greifen hier als Umformer."
                wrapMode: Text.Wrap
                font.pixelSize: Math.round(12.5)
                color: Qt.rgba(1, 1, 1, 0.85)
            }
            Row {
                spacing: 8
                HeroChip {
                    text: "Ausprobieren"
                    hell: true
                }
                HeroChip {
                    text: "So funktioniert es"
                }
            }
        }
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: 30
        spacing: 8

        Text {
            text: "Meine Umformer"
            font.family: Heft.serif
            font.pixelSize: 19
            font.weight: Font.DemiBold
            color: Heft.tinte
        }
        Item {
            Layout.fillWidth: true
        }
        HeftSekundaer {
            objectName: "standard"
            text: "Standard anlegen"
            symbol: "arrow.counterclockwise"
            onClicked: modell.standardAnlegen()
        }
        HeftPrimaer {
            objectName: "neu"
            text: "Neu erstellen"
            symbol: "plus"
            onClicked: seite.oeffneBlatt(null)
        }
    }

    GridLayout {
        id: raster
        objectName: "raster"
        // Three columns of equal width.
        readonly property real spalte: Math.max(10, (Math.min(seite.maxBreite, seite.width) - 2 * seite.rand - 2 * columnSpacing) / 3)
        Layout.fillWidth: true
        Layout.topMargin: 16
        columns: 3
        columnSpacing: 14
        rowSpacing: 14

        Repeater {
            model: modell.karten
            delegate: UmformerKarte {
                required property var modelData
                required property int index
                objectName: "karte" + index
                Layout.preferredWidth: raster.spalte
                Layout.alignment: Qt.AlignTop
                kuerzel: modelData.kuerzel
                titel: modelData.title
                text: modelData.instruction
                aktiv: modelData.enabled
                onOeffnen: seite.oeffneBlatt(modelData)
                onSchalten: modell.umschalten(modelData.id)
            }
        }

        // The create tile, always last.
        Item {
            id: kachel
            objectName: "erstellen"
            Layout.preferredWidth: raster.spalte
            Layout.alignment: Qt.AlignTop
            implicitHeight: Math.max(130, kachelSpalte.implicitHeight + 28)

            Rectangle {
                anchors.fill: parent
                radius: 14
                color: "white"
            }
            Strichrahmen {
                anchors.fill: parent
                radius: 14
                color: Heft.linie
                breite: 1
                strich: 5
                luecke: 5
            }
            MouseArea {
                anchors.fill: parent
                onClicked: seite.oeffneBlatt(null)
            }
            Column {
                id: kachelSpalte
                anchors.centerIn: parent
                spacing: 10

                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 34
                    height: 34
                    radius: 17
                    color: Heft.feld
                    Symbol {
                        anchors.centerIn: parent
                        name: "plus"
                        size: 16
                        color: Heft.tinte2
                    }
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "Eigenen erstellen"
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                    color: Heft.tinte
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "Eigene Anweisung hinterlegen"
                    font.pixelSize: 11
                    color: Heft.tinte2
                }
            }
        }
    }
}

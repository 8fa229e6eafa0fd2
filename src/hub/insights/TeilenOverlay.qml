import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Velmora.Shell
import Velmora.Hub
import Velmora.Insights

// The share cards: one of six statistics cards at a time, stepped through with two arrows that wrap
// around; the shown card is copied as an image or saved as a PNG file.
Popup {
    id: overlay
    objectName: "teilenOverlay"

    required property var store
    /// The sheet is on the screen (its window shows): the cards' figures follow the history only then.
    property bool sichtbar: true
    /// The shown card, 0 to 5.
    property int index: 0
    readonly property int anzahl: 6

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: 640
    modal: true
    focus: true
    padding: 26
    closePolicy: Popup.CloseOnEscape

    T.Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.25)
    }
    background: Rectangle {
        color: "#FBFAEF"
        radius: 14
    }

    TeilenModell {
        id: zahlen
        store: overlay.store
        aktiv: overlay.sichtbar
    }
    KartenBild {
        id: bild
        objectName: "kartenBild"
    }

    contentItem: ColumnLayout {
        spacing: 18

        RowLayout {
            Layout.fillWidth: true
            Item {
                Layout.fillWidth: true
            }
            T.AbstractButton {
                objectName: "schliessen"
                implicitWidth: 26
                implicitHeight: 26
                onClicked: overlay.close()
                background: Rectangle {
                    radius: 13
                    color: Heft.feld
                }
                contentItem: Symbol {
                    name: "xmark"
                    size: 11
                    bold: true
                    color: Heft.tinte2
                }
            }
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 14

            Pfeil {
                objectName: "zurueck"
                symbol: "chevron.left"
                onClicked: overlay.index = (overlay.index + 5) % 6
            }
            Loader {
                id: karte
                objectName: "karte"
                Layout.preferredWidth: 460
                Layout.preferredHeight: 300
                sourceComponent: [hoehepunkte, woerter, serie, tempo, aktivitaet, orte][overlay.index]
            }
            Pfeil {
                objectName: "weiter"
                symbol: "chevron.right"
                onClicked: overlay.index = (overlay.index + 1) % 6
            }
        }

        Row {
            Layout.alignment: Qt.AlignHCenter
            spacing: 6
            Repeater {
                model: overlay.anzahl
                Rectangle {
                    required property int index
                    objectName: "punkt_" + index
                    width: 6
                    height: 6
                    radius: 3
                    color: index === overlay.index ? Heft.tinte : Heft.linie
                }
            }
        }

        Row {
            Layout.alignment: Qt.AlignHCenter
            spacing: 10
            HeftPrimaer {
                objectName: "kopieren"
                text: bild.kopiert ? "Kopiert" : "Bild kopieren"
                symbol: bild.kopiert ? "checkmark" : "doc.on.doc"
                onClicked: bild.kopieren(karte.item)
            }
            HeftSekundaer {
                objectName: "sichern"
                symbol: "arrow.down.to.line"
                onClicked: bild.sichern(karte.item)
            }
        }
        Text {
            objectName: "fehler"
            Layout.alignment: Qt.AlignHCenter
            visible: bild.fehler !== ""
            text: bild.fehler
            textFormat: Text.PlainText
            font.pixelSize: 12
            color: Heft.rot
        }
    }

    // The six cards, in the order of the arrows.
    Component {
        id: hoehepunkte
        TeilKarte {
            titel: "Velmora in Zahlen"
            grund: Heft.flieder
            host: zahlen.host
            GridLayout {
                Layout.fillWidth: true
                columns: 2
                columnSpacing: 10
                rowSpacing: 10
                TeilZelle {
                    gross: zahlen.tageText
                    klein: "IN FOLGE"
                }
                TeilZelle {
                    gross: zahlen.woerter
                    klein: "WÖRTER DIKTIERT"
                }
                TeilZelle {
                    gross: zahlen.wortProMinute + " W/min"
                    klein: "TEMPO"
                }
                TeilZelle {
                    gross: zahlen.gespart + " min"
                    klein: "GESPART"
                }
            }
        }
    }
    Component {
        id: woerter
        TeilKarte {
            titel: "Diktierte Wörter"
            grund: "#6C51C9"
            host: zahlen.host
            WeissesFeld {
                polster: 18
                Column {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 8
                    Text {
                        objectName: "woerterZahl"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: zahlen.woerter
                        textFormat: Text.PlainText
                        font.pixelSize: 58
                        font.bold: true
                        color: Heft.tinte
                    }
                    Text {
                        objectName: "seiten"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: zahlen.seitenText
                        textFormat: Text.PlainText
                        font.pixelSize: 14
                        font.weight: Font.Medium
                        color: Heft.tinte
                    }
                }
            }
        }
    }
    Component {
        id: serie
        TeilKarte {
            titel: "Velmora-Serie"
            grund: "#6F5FD6"
            host: zahlen.host
            WeissesFeld {
                polster: 24
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    Text {
                        id: serienZahl
                        objectName: "serienZahl"
                        text: zahlen.serie + " "
                        textFormat: Text.PlainText
                        font.pixelSize: 58
                        font.bold: true
                        color: Heft.tinte
                    }
                    Text {
                        objectName: "serienEinheit"
                        anchors.baseline: serienZahl.baseline
                        text: zahlen.serie === 1 ? "TAG" : "TAGE"
                        textFormat: Text.PlainText
                        font.pixelSize: 22
                        font.weight: Font.DemiBold
                        color: Heft.tinte
                    }
                }
            }
        }
    }
    Component {
        id: tempo
        TeilKarte {
            titel: "So schnell sprichst du"
            grund: "#2A2A2E"
            host: zahlen.host
            WeissesFeld {
                polster: 16
                RowLayout {
                    width: parent.width
                    Column {
                        spacing: 2
                        Text {
                            text: zahlen.wortProMinute
                            textFormat: Text.PlainText
                            font.pixelSize: 44
                            font.bold: true
                            color: Heft.tinte
                        }
                        Text {
                            text: "WÖRTER PRO MINUTE"
                            textFormat: Text.PlainText
                            font.pixelSize: 10
                            font.bold: true
                            font.letterSpacing: 1.4
                            color: Heft.tinte2
                        }
                    }
                    Item {
                        Layout.fillWidth: true
                    }
                    Tacho {
                        objectName: "tacho"
                        Layout.preferredWidth: 130
                        Layout.preferredHeight: 80
                        anteil: zahlen.anteil
                        label: "Top"
                        wert: zahlen.rang
                        farbe: Heft.gruen
                    }
                }
            }
        }
    }
    Component {
        id: aktivitaet
        TeilKarte {
            titel: "Deine Velmora-Aktivität"
            grund: "#2F5D4C"
            host: zahlen.host
            WeissesFeld {
                polster: 14
                StreakRaster {
                    anchors.horizontalCenter: parent.horizontalCenter
                    tage: zahlen.tage
                    dunkel: false
                }
            }
        }
    }
    Component {
        id: orte
        TeilKarte {
            titel: "Wo du diktierst"
            grund: "#B7ADF7"
            dunkelText: true
            host: zahlen.host
            WeissesFeld {
                polster: 14
                Column {
                    width: parent.width
                    spacing: 8
                    Repeater {
                        model: zahlen.orte
                        RowLayout {
                            id: ort
                            required property var modelData
                            required property int index
                            objectName: "ort_" + index
                            width: parent.width
                            spacing: 8
                            Symbol {
                                Layout.preferredWidth: 16
                                name: ort.modelData.icon
                                size: 11
                                color: Heft.tinte
                            }
                            Rectangle {
                                Layout.preferredWidth: 40
                                implicitHeight: anteilText.implicitHeight + 8
                                radius: height / 2
                                color: Heft.gruen
                                Text {
                                    id: anteilText
                                    anchors.centerIn: parent
                                    text: ort.modelData.anteil + "%"
                                    textFormat: Text.PlainText
                                    font.pixelSize: 10
                                    font.bold: true
                                    color: "white"
                                }
                            }
                            Text {
                                objectName: "name"
                                Layout.fillWidth: true
                                text: ort.modelData.text
                                textFormat: Text.PlainText
                                font.pixelSize: Math.round(10.5)
                                font.weight: Font.DemiBold
                                font.letterSpacing: 0.5
                                color: Heft.tinte
                            }
                        }
                    }
                }
            }
        }
    }
}

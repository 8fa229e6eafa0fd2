import QtQuick
import QtQuick.Layouts
import Velmora.Shell
import Velmora.Hub
import Velmora.Personalisation

// The polish-level page: one row per level, the level of the settings marked. A click assigns the
// settings record with the row's level (also the current one), which saves it.
HeftSeite {
    id: seite
    objectName: "politurSeite"
    required property var app
    maxBreite: 940
    spacing: 0

    PoliturModell {
        id: modell
        app: seite.app
    }

    SeitenKopf {
        Layout.fillWidth: true

        HeftTitel {
            text: "Politur"
        }
        Item {
            Layout.fillWidth: true
        }
    }

    Text {
        Layout.topMargin: 10
        Layout.fillWidth: true
        Layout.maximumWidth: 620
        text: "Ohne KI steht der Text praktisch sofort da. Mit KI wird er sauberer, kostet aber nach jedem Diktat ein paar Sekunden."
        wrapMode: Text.Wrap
        font.pixelSize: Math.round(12.5)
        color: Heft.tinte2
    }

    ColumnLayout {
        Layout.fillWidth: true
        Layout.topMargin: 22
        spacing: 10

        Repeater {
            model: modell.zeilen
            delegate: Rectangle {
                id: zeile
                required property var modelData
                readonly property bool aktuell: modelData.stufe === modell.aktuell
                objectName: "stufe_" + modelData.stufe
                Layout.fillWidth: true
                implicitHeight: reihe.implicitHeight + 32
                radius: 14
                color: "white"
                border.width: aktuell ? 1.5 : 1
                border.color: aktuell ? Heft.tinte : Heft.linie

                MouseArea {
                    anchors.fill: parent
                    onClicked: modell.waehlen(zeile.modelData.stufe)
                }
                RowLayout {
                    id: reihe
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.margins: 16
                    spacing: 14

                    Symbol {
                        objectName: "marke"
                        name: zeile.aktuell ? "largecircle.fill.circle" : "circle"
                        size: 16
                        color: zeile.aktuell ? Heft.tinte : Heft.tinte3
                    }
                    ColumnLayout {
                        spacing: 3
                        Layout.fillWidth: true
                        Row {
                            spacing: 8
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: zeile.modelData.titel
                                font.pixelSize: Math.round(13.5)
                                font.weight: Font.DemiBold
                                color: Heft.tinte
                            }
                            Rectangle {
                                objectName: "empfohlen"
                                anchors.verticalCenter: parent.verticalCenter
                                visible: zeile.modelData.badge !== ""
                                implicitWidth: marke.implicitWidth + 14
                                implicitHeight: marke.implicitHeight + 6
                                radius: height / 2
                                color: Heft.fliederHell
                                Text {
                                    id: marke
                                    anchors.centerIn: parent
                                    text: zeile.modelData.badge
                                    font.pixelSize: 10
                                    font.weight: Font.DemiBold
                                    color: Heft.flieder
                                }
                            }
                        }
                        Text {
                            Layout.fillWidth: true
                            text: zeile.modelData.beschreibung
                            wrapMode: Text.Wrap
                            font.pixelSize: Math.round(11.5)
                            color: Heft.tinte2
                        }
                    }
                    Row {
                        spacing: 4
                        Symbol {
                            anchors.verticalCenter: parent.verticalCenter
                            name: zeile.modelData.symbol
                            size: 11
                            color: zeile.modelData.ohneModell ? Heft.gruen : Heft.tinte2
                        }
                        Text {
                            objectName: "zeitHinweis"
                            anchors.verticalCenter: parent.verticalCenter
                            text: zeile.modelData.zeitHinweis
                            font.pixelSize: 11
                            font.weight: Font.Medium
                            color: zeile.modelData.ohneModell ? Heft.gruen : Heft.tinte2
                        }
                    }
                }
            }
        }
    }

    Text {
        Layout.topMargin: 16
        text: "Stil und Umformer wirken nur mit KI-Politur (Sanft, Standard, Stark)."
        font.pixelSize: Math.round(11.5)
        color: Heft.tinte2
    }
}

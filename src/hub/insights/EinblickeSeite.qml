import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Velmora.Shell
import Velmora.Hub
import Velmora.Insights

// The insights: the week against the last, the rhythm of the recent weeks, where the words went and
// six key figures, the favourite words and the hours. The stamp in the header opens the share cards.
HeftSeite {
    id: seite
    objectName: "einblickeSeite"

    required property AppState app
    required property var store
    /// The share cards are open.
    property bool teilen: false
    /// The page's title, as the hub's placeholder pages carry theirs.
    readonly property string titel: "Einblicke"
    /// The page is on the screen: its figures follow the history only then (the hub is often hidden).
    readonly property bool sichtbar: visible && Window.window !== null && Window.window.visible

    maxBreite: 980
    spacing: 14

    EinblickeModell {
        id: modell
        store: seite.store
        aktiv: seite.sichtbar
    }

    SeitenKopf {
        Layout.fillWidth: true
        Layout.bottomMargin: 8

        HeftTitel {
            text: "Einblicke"
        }
        Item {
            Layout.fillWidth: true
        }
        HoverSkalierung {
            T.AbstractButton {
                id: teilenKnopf
                objectName: "teilenKnopf"
                text: "Deine Zahlen als Bild teilen"
                implicitWidth: 54
                implicitHeight: 54
                contentItem: TeilenStempel {}
                background: Item {
                    Fokusring {
                        an: teilenKnopf.visualFocus
                        rundung: width / 2
                        farbe: Heft.flieder
                    }
                }
                padding: 0
                onClicked: seite.teilen = true

                Hinweis {
                    text: "Deine Zahlen als Bild teilen"
                }
            }
        }
    }

    // The weekly summary: the sentence, the change against the week before, the seven days.
    Item {
        objectName: "wochenbrief"
        Layout.fillWidth: true
        implicitHeight: briefReihe.implicitHeight + 48

        Rundform {
            anchors.fill: parent
            radius: 18
            von: Heft.fliederHell
            bis: "white"
        }
        Rectangle {
            anchors.fill: parent
            radius: 18
            color: "transparent"
            border.width: 1
            border.color: Qt.rgba(0x8A / 255, 0x7B / 255, 0xF0 / 255, 0.18)
        }

        RowLayout {
            id: briefReihe
            anchors.fill: parent
            anchors.margins: 24
            spacing: 28

            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignBottom
                spacing: 10

                Text {
                    text: "DIESE WOCHE"
                    textFormat: Text.PlainText
                    font.pixelSize: 10
                    font.bold: true
                    font.letterSpacing: 1.6
                    color: Heft.flieder
                }
                Text {
                    objectName: "wochensatz"
                    Layout.fillWidth: true
                    // Built in C++ with every inserted value escaped; only the lilac runs are markup.
                    text: modell.wochensatz
                    textFormat: Text.StyledText
                    wrapMode: Text.Wrap
                    font.family: Heft.serif
                    font.pixelSize: 22
                    lineHeightMode: Text.FixedHeight
                    lineHeight: 31
                    color: Heft.tinte
                }
                Rectangle {
                    id: abzeichen
                    objectName: "aenderung"
                    readonly property var wert: modell.aenderung
                    readonly property bool minus: wert ? wert.minus : false
                    visible: wert !== null && wert !== undefined
                    implicitWidth: abzeichenReihe.implicitWidth + 18
                    implicitHeight: abzeichenReihe.implicitHeight + 8
                    radius: height / 2
                    color: minus ? Qt.rgba(0x16 / 255, 0x16 / 255, 0x16 / 255, 0.08)
                                 : Qt.rgba(0x2F / 255, 0x6D / 255, 0x57 / 255, 0.08)

                    Row {
                        id: abzeichenReihe
                        anchors.centerIn: parent
                        spacing: 5
                        Symbol {
                            objectName: "pfeil"
                            anchors.verticalCenter: parent.verticalCenter
                            name: abzeichen.minus ? "arrow.down.right" : "arrow.up.right"
                            size: 9.5
                            bold: true
                            color: abzeichen.minus ? Heft.tinte2 : Heft.gruen
                        }
                        Text {
                            objectName: "text"
                            anchors.verticalCenter: parent.verticalCenter
                            text: abzeichen.wert ? abzeichen.wert.text : ""
                            textFormat: Text.PlainText
                            font.pixelSize: Math.round(11.5)
                            font.weight: Font.DemiBold
                            color: abzeichen.minus ? Heft.tinte2 : Heft.gruen
                        }
                    }
                }
            }

            // The seven days of the week, Monday first; days to come are dashed outlines. 118 tall,
            // the bars standing on one line at the bottom.
            Item {
                objectName: "wochenSaeulen"
                Layout.alignment: Qt.AlignBottom
                implicitWidth: saeulenReihe.implicitWidth
                implicitHeight: 118

                RowLayout {
                    id: saeulenReihe
                    anchors.bottom: parent.bottom
                    spacing: 7

                    Repeater {
                        model: modell.saeulen

                        Column {
                            id: saeule
                            required property var modelData
                            required property int index
                            objectName: "saeule_" + index
                            Layout.alignment: Qt.AlignBottom
                            spacing: 6

                            Item {
                                objectName: "balken"
                                width: 20
                                height: saeule.modelData.hoehe

                                Rectangle {
                                    anchors.fill: parent
                                    visible: !saeule.modelData.zukunft
                                    radius: 5
                                    color: Heft.flieder
                                    opacity: saeule.modelData.heute ? 1 : 0.35
                                }
                                Strichrahmen {
                                    anchors.fill: parent
                                    visible: saeule.modelData.zukunft
                                    radius: 5
                                    breite: 1
                                    strich: 3
                                    luecke: 3
                                    color: Qt.rgba(0x8A / 255, 0x7B / 255, 0xF0 / 255, 0.25)
                                }
                                Hinweis {
                                    text: saeule.modelData.tipp
                                }
                            }
                            Text {
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: saeule.modelData.kuerzel
                                textFormat: Text.PlainText
                                font.pixelSize: Math.round(9.5)
                                font.weight: saeule.modelData.heute ? Font.Bold : Font.Medium
                                color: saeule.modelData.heute ? Heft.tinte : Heft.tinte3
                            }
                        }
                    }
                }
            }
        }
    }

    // The rhythm: words per day of the recent weeks, ending with this one.
    HeftKarte {
        objectName: "rhythmus"
        Layout.fillWidth: true
        padding: 20

        ColumnLayout {
            width: parent.width
            spacing: 14

            RowLayout {
                Layout.fillWidth: true
                Text {
                    id: rhythmusTitel
                    text: "Dein Rhythmus"
                    textFormat: Text.PlainText
                    font.family: Heft.serif
                    font.pixelSize: 19
                    font.weight: Font.DemiBold
                    color: Heft.tinte
                }
                Item {
                    Layout.fillWidth: true
                }
                Text {
                    objectName: "rhythmusZeile"
                    Layout.alignment: Qt.AlignBaseline
                    text: modell.rhythmus
                    textFormat: Text.PlainText
                    font.pixelSize: Math.round(11.5)
                    color: Heft.tinte2
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                Column {
                    Layout.alignment: Qt.AlignTop
                    spacing: 4
                    Repeater {
                        model: ["Mo", "", "Mi", "", "Fr", "", "So"]
                        Text {
                            required property string modelData
                            // A fixed size: a positioner skips items of no width, and the empty labels keep their rows.
                            width: 16
                            height: 14
                            horizontalAlignment: Text.AlignRight
                            verticalAlignment: Text.AlignVCenter
                            text: modelData
                            textFormat: Text.PlainText
                            font.pixelSize: 9
                            color: Heft.tinte3
                        }
                    }
                }
                RhythmusRaster {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 122
                    modell: modell
                }
            }
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 14

        // Where the words went: the applications with at least 1 % of them.
        HeftKarte {
            objectName: "wohinKarte"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.fillHeight: true
            Layout.alignment: Qt.AlignTop
            padding: 20

            ColumnLayout {
                width: parent.width
                spacing: 13

                KartenTitel {
                    text: "Wohin deine Worte gehen"
                }
                Text {
                    objectName: "wohinHinweis"
                    Layout.fillWidth: true
                    visible: modell.wohin.length === 0
                    text: "Sobald du in einer App diktierst, taucht sie hier auf."
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: Math.round(12.5)
                    color: Heft.tinte2
                }
                Repeater {
                    model: modell.wohin

                    ColumnLayout {
                        id: appZeile
                        required property var modelData
                        required property int index
                        objectName: "wohinZeile_" + index
                        Layout.fillWidth: true
                        spacing: 5

                        RowLayout {
                            Layout.fillWidth: true
                            Text {
                                objectName: "name"
                                Layout.fillWidth: true
                                text: appZeile.modelData.name
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                font.pixelSize: Math.round(12.5)
                                font.weight: appZeile.index === 0 ? Font.DemiBold : Font.Normal
                                color: Heft.tinte
                            }
                            Text {
                                objectName: "prozent"
                                text: appZeile.modelData.prozent + " %"
                                textFormat: Text.PlainText
                                font.pixelSize: Math.round(11.5)
                                font.weight: Font.Medium
                                color: Heft.tinte2
                            }
                        }
                        Item {
                            Layout.fillWidth: true
                            implicitHeight: 6
                            Rectangle {
                                anchors.fill: parent
                                radius: 3
                                color: Heft.feld
                            }
                            Rectangle {
                                objectName: "balken"
                                width: Math.max(6, parent.width * appZeile.modelData.anteil)
                                height: 6
                                radius: 3
                                color: Heft.flieder
                                opacity: appZeile.index === 0 ? 1 : 0.45
                            }
                        }
                    }
                }
                Item {
                    Layout.fillHeight: true
                }
            }
        }

        // Six key figures over the whole history.
        HeftKarte {
            objectName: "kennzahlenKarte"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
            padding: 20

            ColumnLayout {
                width: parent.width
                spacing: 0

                KartenTitel {
                    Layout.bottomMargin: 8
                    text: "Deine Stimme in Zahlen"
                }
                Repeater {
                    model: modell.kennzahlen

                    ColumnLayout {
                        id: kennzahl
                        required property var modelData
                        required property int index
                        objectName: "kennzahl_" + index
                        Layout.fillWidth: true
                        spacing: 0

                        RowLayout {
                            Layout.fillWidth: true
                            Layout.topMargin: 8
                            Layout.bottomMargin: 8
                            spacing: 10
                            Symbol {
                                Layout.preferredWidth: 18
                                name: kennzahl.modelData.symbol
                                size: 11.5
                                color: Heft.flieder
                            }
                            Text {
                                Layout.fillWidth: true
                                text: kennzahl.modelData.titel
                                textFormat: Text.PlainText
                                font.pixelSize: Math.round(12.5)
                                color: Heft.tinte2
                            }
                            Text {
                                objectName: "wert"
                                text: kennzahl.modelData.wert
                                textFormat: Text.PlainText
                                font.pixelSize: Math.round(12.5)
                                font.weight: Font.DemiBold
                                color: Heft.tinte
                            }
                        }
                        Rectangle {
                            Layout.fillWidth: true
                            visible: kennzahl.index < 5
                            implicitHeight: 1
                            color: Heft.linie
                        }
                    }
                }
            }
        }
    }

    // The favourite words, larger and darker the more often they were said.
    HeftKarte {
        objectName: "lieblingswoerter"
        Layout.fillWidth: true
        padding: 20

        ColumnLayout {
            width: parent.width
            spacing: 12

            KartenTitel {
                text: "Worte, die du oft sagst"
            }
            Text {
                objectName: "woerterHinweis"
                visible: modell.woerter.length === 0
                text: "Noch zu wenig diktiert — sprich einfach weiter."
                textFormat: Text.PlainText
                font.pixelSize: Math.round(12.5)
                color: Heft.tinte2
            }
            FlussLayout {
                Layout.fillWidth: true
                visible: modell.woerter.length > 0
                abstand: 10

                Repeater {
                    model: modell.woerter

                    Text {
                        required property var modelData
                        objectName: "wort_" + modelData.wort
                        text: modelData.wort
                        textFormat: Text.PlainText
                        font.family: Heft.serif
                        font.pixelSize: Math.round(modelData.groesse)
                        font.weight: modelData.fett ? Font.DemiBold : Font.Normal
                        color: Heft.tinte
                        opacity: modelData.deckkraft

                        Hinweis {
                            text: parent.modelData.tipp
                        }
                    }
                }
            }
        }
    }

    StundenKarte {
        Layout.fillWidth: true
        modell: modell
        farbe: Heft.flieder
    }

    // The share cards over the page, from the first card at every opening.
    Loader {
        objectName: "teilenLader"
        active: seite.teilen
        sourceComponent: TeilenOverlay {
            store: seite.store
            sichtbar: seite.sichtbar
            onClosed: seite.teilen = false
            Component.onCompleted: open()
        }
    }
}

import QtQuick
import QtQuick.Templates as T
import Velmora.Shell

// The change preview card: the count of changes, the changes word by word (removed words struck
// through, new ones on green), the button that copies the verbatim text, and a close button.
// Umformschau decides what it lists and does what its buttons signal.
Item {
    id: karte
    // "7 Änderungen"
    required property string anzahl
    // The changes it lists, each {alt, neu}.
    required property var paare
    // "+2 weitere", or empty when it lists all.
    required property string weitere
    // The verbatim recognised text.
    required property string roh
    // The copy button has been used.
    property bool kopiert: false

    // The close button.
    signal fertigTat()
    // The copy button: the verbatim text goes on the clipboard.
    signal kopieren()

    readonly property real innen: 14
    readonly property real flussBreite: 420

    implicitWidth: 470
    implicitHeight: spalte.implicitHeight + 2 * innen

    Rectangle {
        objectName: "flaeche"
        anchors.fill: parent
        radius: 14
        Umriss.radius: radius
        color: Qt.rgba(20 / 255, 20 / 255, 22 / 255, 0.98)
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.12)
    }

    Column {
        id: spalte
        x: karte.innen
        y: karte.innen
        width: karte.width - 2 * karte.innen
        spacing: 10

        Item {
            width: parent.width
            height: Math.max(anzahlText.implicitHeight, zuKnopf.height)

            Text {
                id: anzahlText
                objectName: "anzahl"
                anchors.verticalCenter: parent.verticalCenter
                text: karte.anzahl
                textFormat: Text.PlainText
                font.pixelSize: 13
                font.weight: Font.DemiBold
                color: Qt.rgba(1, 1, 1, 0.95)
            }

            T.AbstractButton {
                id: zuKnopf
                objectName: "zuKnopf"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 20
                height: 20
                opacity: down ? 0.6 : 1
                onClicked: karte.fertigTat()

                background: Rectangle {
                    radius: width / 2
                    color: Qt.rgba(1, 1, 1, 0.12)
                }
                contentItem: Item {
                    Symbol {
                        anchors.centerIn: parent
                        name: "xmark"
                        size: 9
                        bold: true
                        color: Qt.rgba(1, 1, 1, 0.6)
                    }
                }
            }
        }

        Rectangle {
            width: parent.width
            height: 1
            color: Qt.rgba(1, 1, 1, 0.12)
        }

        FlussLayout {
            objectName: "fluss"
            width: karte.flussBreite
            abstand: 8

            Repeater {
                model: karte.paare

                Row {
                    id: paar
                    objectName: "paar"
                    required property var modelData
                    readonly property bool mitAlt: modelData.alt !== ""
                    readonly property bool mitNeu: modelData.neu !== ""
                    // A long run keeps to its share of the row instead of leaving the card.
                    readonly property real grenze: mitAlt && mitNeu ? (karte.flussBreite - spacing) / 2 : karte.flussBreite
                    spacing: 5

                    Text {
                        objectName: "alt"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: paar.mitAlt
                        width: Math.min(implicitWidth, paar.grenze)
                        text: paar.modelData.alt
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: 12
                        font.strikeout: true
                        color: Qt.rgba(1, 1, 1, 0.45)
                    }

                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: paar.mitNeu
                        width: neuText.width + 2 * 7
                        height: neuText.implicitHeight + 2 * 3
                        radius: 5
                        color: "#2F5D4C"

                        Text {
                            id: neuText
                            objectName: "neu"
                            anchors.centerIn: parent
                            width: Math.min(implicitWidth, paar.grenze - 2 * 7)
                            text: paar.modelData.neu
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.pixelSize: 12
                            font.weight: Font.Medium
                            color: Qt.rgba(1, 1, 1, 0.95)
                        }
                    }
                }
            }

            Text {
                objectName: "weitere"
                visible: karte.weitere !== ""
                text: karte.weitere
                textFormat: Text.PlainText
                font.pixelSize: 11
                color: Qt.rgba(1, 1, 1, 0.5)
            }
        }

        Item {
            width: parent.width
            height: Math.max(kopierKnopf.height, hinweis.height)

            T.AbstractButton {
                id: kopierKnopf
                objectName: "kopierKnopf"
                anchors.verticalCenter: parent.verticalCenter
                implicitWidth: kopierZeile.implicitWidth + 2 * 10
                implicitHeight: kopierZeile.implicitHeight + 2 * 6
                opacity: down ? 0.6 : 1
                onClicked: {
                    karte.kopieren()
                    karte.kopiert = true
                }

                background: Rectangle {
                    radius: height / 2
                    color: Qt.rgba(1, 1, 1, 0.12)
                }
                contentItem: Item {
                    Row {
                        id: kopierZeile
                        anchors.centerIn: parent
                        spacing: 5

                        Symbol {
                            anchors.verticalCenter: parent.verticalCenter
                            name: karte.kopiert ? "checkmark" : "arrow.uturn.backward"
                            size: 9
                            bold: true
                            color: Qt.rgba(1, 1, 1, 0.9)
                        }
                        Text {
                            objectName: "kopierText"
                            anchors.verticalCenter: parent.verticalCenter
                            text: karte.kopiert ? "Wortlaut liegt in der Zwischenablage — Strg+V"
                                                : "Wortgetreues Original kopieren"
                            textFormat: Text.PlainText
                            font.pixelSize: 11
                            font.weight: Font.Medium
                            color: Qt.rgba(1, 1, 1, 0.9)
                        }
                    }
                }
            }

            Text {
                id: hinweis
                objectName: "hinweis"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                // Whatever room the button leaves, 8 apart from it; over two lines when it must.
                width: Math.min(implicitWidth, parent.width - kopierKnopf.width - 8)
                wrapMode: Text.Wrap
                text: "Abschalten: Hub → Umformer"
                textFormat: Text.PlainText
                font.pixelSize: 10
                color: Qt.rgba(1, 1, 1, 0.4)
            }
        }
    }
}

import QtQuick
import QtQuick.Templates as T
import Velmora.Shell

// The offer card of the meeting watchers: what was noticed, a button that starts the note-taker
// and one that only closes the card. What it says comes from the watcher; the buttons only signal.
Item {
    id: karte
    // The headline, the subject line under it, the tile's symbol and the status dot's colour.
    required property string kopf
    required property string appName
    required property string symbol
    required property color punkt

    // "Mitschreiber starten".
    signal starten()
    // The close button.
    signal spaeter()

    readonly property string unterzeile: kopf === "Meeting erkannt" ? appName + " · jetzt" : appName

    implicitWidth: 430
    implicitHeight: Math.max(kachel.height, worte.implicitHeight, startKnopf.height) + 2 * 12

    Rectangle {
        objectName: "flaeche"
        anchors.fill: parent
        radius: 16
        Umriss.radius: radius
        color: Qt.rgba(20 / 255, 20 / 255, 22 / 255, 0.98)
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.12)
    }

    Rectangle {
        id: kachel
        objectName: "kachel"
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        width: 30
        height: 30
        radius: 8
        color: Qt.rgba(1, 1, 1, 0.12)

        Symbol {
            objectName: "symbol"
            anchors.centerIn: parent
            name: karte.symbol
            size: 13
            color: Qt.rgba(1, 1, 1, 0.9)
        }
    }

    Column {
        id: worte
        x: kachel.x + kachel.width + 12
        anchors.verticalCenter: parent.verticalCenter
        // Up to the buttons, with the row's gap before them.
        width: startKnopf.x - 12 - x
        spacing: 1

        Text {
            objectName: "kopf"
            width: parent.width
            text: karte.kopf
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            font.pixelSize: 13
            font.weight: Font.DemiBold
            color: Qt.rgba(1, 1, 1, 0.95)
        }

        Row {
            spacing: 5
            width: parent.width

            Rectangle {
                objectName: "punkt"
                anchors.verticalCenter: parent.verticalCenter
                width: 6
                height: 6
                radius: 3
                color: karte.punkt
            }

            Text {
                objectName: "unterzeile"
                width: parent.width - 6 - parent.spacing
                text: karte.unterzeile
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 11
                color: Qt.rgba(1, 1, 1, 0.6)
            }
        }
    }

    T.AbstractButton {
        id: startKnopf
        objectName: "startKnopf"
        x: schliessKnopf.x - 12 - width
        anchors.verticalCenter: parent.verticalCenter
        implicitWidth: startInhalt.implicitWidth + 2 * 12
        implicitHeight: startInhalt.implicitHeight + 2 * 8
        opacity: down ? 0.75 : 1
        onClicked: karte.starten()

        background: Rectangle {
            radius: 10
            color: Qt.rgba(251 / 255, 250 / 255, 239 / 255, 1)
        }
        contentItem: Item {
            Row {
                id: startInhalt
                anchors.centerIn: parent
                spacing: 6

                NufoMark {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 13
                    height: 11
                    color: Qt.rgba(22 / 255, 22 / 255, 22 / 255, 1)
                    barWidth: 1.8
                    lebt: false
                }

                Text {
                    objectName: "startText"
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Mitschreiber starten"
                    textFormat: Text.PlainText
                    font.pixelSize: 12
                    font.weight: Font.DemiBold
                    color: Qt.rgba(22 / 255, 22 / 255, 22 / 255, 1)
                }
            }
        }
    }

    T.AbstractButton {
        id: schliessKnopf
        objectName: "schliessKnopf"
        x: karte.width - 14 - width
        anchors.verticalCenter: parent.verticalCenter
        implicitWidth: 20
        implicitHeight: 20
        opacity: down ? 0.6 : 1
        onClicked: karte.spaeter()

        background: Rectangle {
            radius: 10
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

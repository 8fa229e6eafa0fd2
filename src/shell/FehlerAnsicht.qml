import QtQuick
import QtQuick.Templates as T
import Velmora.Shell

// The error card: what went wrong in plain words, the button that leads to the remedy, and
// "Später". What it says comes from Fehlerkarte; the buttons only signal.
Item {
    id: karte
    // The kind's symbol name, title, sentence and button label.
    required property string symbol
    required property string titel
    required property string text
    required property string knopf

    // The action button.
    signal tat()
    // "Später".
    signal schliessen()

    readonly property color bernstein: "#F2C94C"

    implicitWidth: 460
    implicitHeight: Math.max(zeichen.height, worte.height, knoepfe.height) + 2 * 14

    Rectangle {
        objectName: "flaeche"
        anchors.fill: parent
        radius: 14
        Umriss.radius: radius
        color: Qt.rgba(20 / 255, 20 / 255, 22 / 255, 0.98)
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.12)
    }

    Rectangle {
        id: zeichen
        objectName: "zeichen"
        x: 14
        y: 14
        width: 32
        height: 32
        radius: 16
        color: Qt.rgba(karte.bernstein.r, karte.bernstein.g, karte.bernstein.b, 0.15)

        Symbol {
            objectName: "symbol"
            anchors.centerIn: parent
            name: karte.symbol
            size: 14
            color: karte.bernstein
        }
    }

    Column {
        id: worte
        x: zeichen.x + zeichen.width + 12
        y: 14
        // Up to the buttons, less the gap that always stays free before them.
        width: knoepfe.x - 12 - 8 - 12 - x
        spacing: 3

        Text {
            objectName: "titel"
            // What a screen reader reads.
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            width: parent.width
            text: karte.titel
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 13
            font.weight: Font.DemiBold
            color: Qt.rgba(1, 1, 1, 0.95)
        }

        Text {
            id: satz
            objectName: "text"
            // What a screen reader reads.
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            width: parent.width
            text: karte.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12
            color: Qt.rgba(1, 1, 1, 0.65)
            lineHeightMode: Text.FixedHeight
            lineHeight: Math.ceil(satzmass.height) + 2

            FontMetrics {
                id: satzmass
                font: satz.font
            }
        }
    }

    Column {
        id: knoepfe
        x: karte.width - 14 - width
        y: 14
        spacing: 6

        T.AbstractButton {
            id: tatKnopf
            objectName: "tatKnopf"
            // What a screen reader reads.
            text: karte.knopf
            anchors.horizontalCenter: parent.horizontalCenter
            implicitWidth: tatText.implicitWidth + 2 * 12
            implicitHeight: tatText.implicitHeight + 2 * 7
            opacity: down ? 0.75 : 1
            onClicked: karte.tat()

            background: Rectangle {
                radius: height / 2
                color: "#FBFAEF"
            }
            contentItem: Item {
                Text {
                    id: tatText
                    objectName: "tatText"
                    anchors.centerIn: parent
                    text: karte.knopf
                    textFormat: Text.PlainText
                    font.pixelSize: 12
                    font.weight: Font.DemiBold
                    color: "#161616"
                }
            }
        }

        T.AbstractButton {
            objectName: "spaeterKnopf"
            text: "Später"
            anchors.horizontalCenter: parent.horizontalCenter
            implicitWidth: spaeterText.implicitWidth
            implicitHeight: spaeterText.implicitHeight
            opacity: down ? 0.6 : 1
            onClicked: karte.schliessen()

            contentItem: Item {
                Text {
                    id: spaeterText
                    anchors.centerIn: parent
                    text: "Später"
                    textFormat: Text.PlainText
                    font.pixelSize: 11
                    color: Qt.rgba(1, 1, 1, 0.5)
                }
            }
        }
    }
}

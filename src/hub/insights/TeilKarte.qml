import QtQuick
import QtQuick.Layouts
import Velmora.Shell
import Velmora.Hub

// The frame of a share card, 460 × 300: the title, the content with its own colours, and the footer
// with the mark, the name and the web address, in ink on light fills and white on dark ones.
Item {
    id: karte
    property string titel
    property color grund: Heft.flieder
    property bool dunkelText: false
    /// The web service's host, none when empty.
    property string host
    default property alias inhalt: inhaltsSpalte.data
    readonly property color schrift: dunkelText ? Heft.tinte : "white"
    implicitWidth: 460
    implicitHeight: 300

    Rundform {
        objectName: "grund"
        anchors.fill: parent
        radius: 18
        color: karte.grund
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 22
        spacing: 14

        Text {
            objectName: "titel"
            text: karte.titel
            textFormat: Text.PlainText
            font.pixelSize: 21
            font.weight: Font.DemiBold
            color: karte.schrift
        }
        ColumnLayout {
            id: inhaltsSpalte
            Layout.fillWidth: true
            spacing: 0
        }
        Item {
            Layout.fillHeight: true
        }
        RowLayout {
            Layout.fillWidth: true
            Row {
                spacing: 6
                NufoMark {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16
                    height: 13
                    color: karte.schrift
                    barWidth: 2.4
                    lebt: false
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Velmora"
                    textFormat: Text.PlainText
                    font.pixelSize: 14
                    font.bold: true
                    color: karte.schrift
                }
            }
            Item {
                Layout.fillWidth: true
            }
            Text {
                objectName: "host"
                text: karte.host
                textFormat: Text.PlainText
                font.pixelSize: 12
                font.weight: Font.Medium
                color: karte.schrift
            }
        }
    }
}

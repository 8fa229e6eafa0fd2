import QtQuick
import QtQuick.Layouts
import Velmora.Hub

// When the user dictates: one bar per hour of the day, as high as its share of the busiest hour.
HeftKarte {
    id: karte
    objectName: "stundenKarte"
    required property var modell
    /// The fill of the hours that have entries.
    property color farbe: Heft.flieder
    padding: 20

    ColumnLayout {
        width: parent.width
        spacing: 12

        KartenTitel {
            text: "Wann du diktierst"
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 4

            Repeater {
                model: karte.modell.stunden

                ColumnLayout {
                    id: stunde
                    required property var modelData
                    required property int index
                    objectName: "stunde_" + index
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignBottom
                    spacing: 4

                    Rectangle {
                        objectName: "balken"
                        Layout.fillWidth: true
                        implicitHeight: stunde.modelData.hoehe
                        radius: 3
                        color: stunde.modelData.aktiv ? karte.farbe : "#EBE8E0"
                    }
                    Text {
                        Layout.alignment: Qt.AlignHCenter
                        text: stunde.modelData.beschriftung
                        textFormat: Text.PlainText
                        font.pixelSize: 9
                        color: Heft.tinte3
                    }
                }
            }
        }
    }
}

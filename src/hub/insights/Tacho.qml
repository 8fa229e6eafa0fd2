import QtQuick
import Velmora.Hub
import Velmora.Insights

// A half-circle gauge: the track, the filled part up to `anteil`, and under the arc a caption over
// the value as a percentage.
Item {
    id: tacho
    property real anteil
    property string label
    property int wert
    property color farbe: Heft.gruen

    Tachobogen {
        objectName: "bogen"
        anchors.fill: parent
        anteil: tacho.anteil
        farbe: tacho.farbe
        spur: Heft.linie
    }
    Column {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 8
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: tacho.label
            textFormat: Text.PlainText
            font.pixelSize: 11
            color: Heft.tinte2
        }
        Text {
            objectName: "wert"
            anchors.horizontalCenter: parent.horizontalCenter
            text: tacho.wert + "%"
            textFormat: Text.PlainText
            font.pixelSize: 16
            font.bold: true
            color: Heft.tinte
        }
    }
}

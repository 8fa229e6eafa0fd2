import QtQuick
import Velmora.Hub
import Velmora.Insights

// A text set on a circle of `radius` about the centre, character by character (as the user sees
// them), tops outward, the first at the top and the rest clockwise.
Item {
    id: rund
    property string text
    property real radius

    Repeater {
        model: Kartenkunde.rundText(rund.text)
        Item {
            required property var modelData
            anchors.fill: parent
            rotation: modelData.winkel
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height / 2 - rund.radius - height / 2
                text: parent.modelData.zeichen
                textFormat: Text.PlainText
                font.pixelSize: Math.round(6.5)
                font.bold: true
                font.letterSpacing: 0.5
                color: Heft.tinte3
            }
        }
    }
}

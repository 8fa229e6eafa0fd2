import QtQuick
import Velmora.Shell

// A tooltip of the overlays: one line in the dark look, on a small dark card.
Item {
    id: hilfe
    required property string text

    implicitWidth: zeile.implicitWidth + 2 * 8
    implicitHeight: zeile.implicitHeight + 2 * 5

    Rectangle {
        objectName: "flaeche"
        anchors.fill: parent
        radius: 6
        Umriss.radius: radius
        color: Theme.bg
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.12)
    }

    Text {
        id: zeile
        objectName: "zeile"
        anchors.centerIn: parent
        text: hilfe.text
        textFormat: Text.PlainText
        font.pixelSize: 11
        font.weight: Font.Medium
        color: Theme.textPrimary
    }
}

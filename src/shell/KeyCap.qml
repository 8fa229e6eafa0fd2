import QtQuick
import Velmora.Shell

// A key or key combination as a small chip.
Rectangle {
    id: kappe
    property string text
    implicitWidth: beschriftung.implicitWidth + 14
    implicitHeight: beschriftung.implicitHeight + 6
    radius: 5
    color: Qt.rgba(1, 1, 1, 0.1)
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.15)

    Text {
        id: beschriftung
        anchors.centerIn: parent
        text: kappe.text
        textFormat: Text.PlainText
        font.family: "monospace"
        font.pixelSize: 11
        font.weight: Font.DemiBold
        color: Theme.textPrimary
    }
}

import QtQuick
import Velmora.Hub

// A chip inside an intro card: white on a faint white capsule, or ink on white when `hell`. A word
// longer than the card cuts off with "…" at the card's edge.
Rectangle {
    id: chip
    property string text
    property bool hell: false
    implicitWidth: beschriftung.implicitWidth + 24
    implicitHeight: beschriftung.implicitHeight + 14
    // No wider than the row that holds it. A row without a width yet is no limit: a Row takes its
    // width from its chips, and a chip that took the Row's 0 would keep it at 0 and vanish.
    width: parent && parent.width > 0 ? Math.min(implicitWidth, parent.width) : implicitWidth
    radius: height / 2
    color: hell ? "white" : Qt.rgba(1, 1, 1, 0.16)

    Text {
        id: beschriftung
        anchors.centerIn: parent
        width: Math.min(implicitWidth, chip.width - 24)
        text: chip.text
        textFormat: Text.PlainText
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
        font.pixelSize: 12
        font.weight: Font.Medium
        color: chip.hell ? Heft.tinte : Qt.rgba(1, 1, 1, 0.9)
    }
}

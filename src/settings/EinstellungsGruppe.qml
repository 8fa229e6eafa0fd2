import QtQuick
import Velmora.Hub

// A card of rows under an optional heading, 16 below what precedes it. The rows are stacked
// without spacing; the page puts an ETrenner between neighbours.
Column {
    id: gruppe
    /// The heading; none when empty.
    property string titel
    default property alias inhalt: karte.data

    width: parent ? parent.width : implicitWidth
    topPadding: 16
    spacing: 0

    Text {
        objectName: "gruppentitel"
        visible: gruppe.titel !== ""
        text: gruppe.titel
        textFormat: Text.PlainText
        font.pixelSize: 14
        font.weight: Font.DemiBold
        color: Heft.tinte
        bottomPadding: 10
    }
    Rectangle {
        width: gruppe.width
        height: karte.implicitHeight
        radius: 12
        color: "#F4F2EA"
        Column {
            id: karte
            width: parent.width
        }
    }
}

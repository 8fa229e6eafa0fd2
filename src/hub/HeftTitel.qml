import QtQuick
import Velmora.Hub

// A page's title in the serif design, with the small "Beta" badge beside it when `beta`.
Row {
    id: titel
    property string text
    property bool beta: false
    spacing: 8

    Text {
        objectName: "titeltext"
        anchors.verticalCenter: parent.verticalCenter
        text: titel.text
        textFormat: Text.PlainText
        font.family: Heft.serif
        font.pixelSize: 26
        font.weight: Font.Medium
        color: Heft.tinte
    }
    // Invisible, the badge takes no room in the row.
    Rectangle {
        objectName: "beta"
        anchors.verticalCenter: parent.verticalCenter
        visible: titel.beta
        implicitWidth: marke.implicitWidth + 14
        implicitHeight: marke.implicitHeight + 6
        radius: height / 2
        color: Heft.fliederHell

        Text {
            id: marke
            anchors.centerIn: parent
            text: "Beta"
            font.pixelSize: 10
            font.weight: Font.DemiBold
            color: Heft.flieder
        }
    }
}

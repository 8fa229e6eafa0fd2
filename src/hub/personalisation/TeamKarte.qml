import QtQuick
import QtQuick.Layouts
import Velmora.Shell
import Velmora.Hub

// The card of what a team will share, on the intro card's warm gradient: a serif heading with an
// italic middle run, a text, and a light chip with the "bald" badge. Nothing on it reacts.
Item {
    id: karte
    property string satzNormal
    property string satzKursiv
    property string satzRest
    property string text
    property string chip
    implicitHeight: spalte.implicitHeight + 48

    Rundform {
        anchors.fill: parent
        radius: 14
        von: "#3A2E24"
        bis: "#1E1A16"
    }
    ColumnLayout {
        id: spalte
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 24
        spacing: 12

        Text {
            Layout.fillWidth: true
            // The runs are fixed texts of the page; the middle one in italics.
            text: karte.satzNormal + "<i>" + karte.satzKursiv + "</i>" + karte.satzRest
            textFormat: Text.StyledText
            wrapMode: Text.Wrap
            font.family: Heft.serif
            font.pixelSize: 24
            font.weight: Font.Medium
            color: "white"
        }
        Text {
            Layout.fillWidth: true
            text: karte.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: Math.round(12.5)
            color: Qt.rgba(1, 1, 1, 0.85)
        }
        Row {
            spacing: 8
            visible: karte.chip !== ""

            HeroChip {
                anchors.verticalCenter: parent.verticalCenter
                text: karte.chip
                hell: true
            }
            BaldMarke {
                anchors.verticalCenter: parent.verticalCenter
                color: "white"
            }
        }
    }
}

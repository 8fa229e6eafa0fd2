import QtQuick
import QtQuick.Layouts
import Velmora.Hub

// One transformer's card: its key label, its switch, its title and up to three lines of its
// instruction. The card holds copies only: a click opens it, a flip of the switch is told.
Rectangle {
    id: karte
    property string kuerzel
    property string titel
    property string text
    property bool aktiv
    signal oeffnen()
    signal schalten()

    implicitHeight: Math.max(130, spalte.implicitHeight + 28)
    radius: 14
    color: "white"
    border.width: 1
    border.color: Heft.linie

    MouseArea {
        objectName: "kartenFlaeche"
        anchors.fill: parent
        onClicked: karte.oeffnen()
    }

    ColumnLayout {
        id: spalte
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 14
        spacing: 8

        RowLayout {
            Layout.fillWidth: true

            HeftTaste {
                objectName: "kuerzel"
                visible: karte.kuerzel !== ""
                text: karte.kuerzel
            }
            Item {
                Layout.fillWidth: true
                implicitHeight: 1
            }
            Schalter {
                objectName: "schalter"
                klein: true
                checked: karte.aktiv
                onToggled: {
                    // The list decides: the card shows what the store holds after the flip.
                    checked = Qt.binding(() => karte.aktiv)
                    karte.schalten()
                }
            }
        }
        Text {
            objectName: "titel"
            Layout.fillWidth: true
            text: karte.titel
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: Math.round(13.5)
            font.weight: Font.DemiBold
            color: Heft.tinte
        }
        Text {
            objectName: "anweisung"
            Layout.fillWidth: true
            text: karte.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
            font.pixelSize: Math.round(11.5)
            color: Heft.tinte2
        }
    }
}

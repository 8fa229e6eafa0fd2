import QtQuick
import QtQuick.Templates as T
import Velmora.Shell
import Velmora.Hub

// The bulk-delete button of the list pages: the trash symbol and its label in red on a faint red capsule.
T.AbstractButton {
    id: knopf
    implicitWidth: reihe.implicitWidth + 24
    implicitHeight: reihe.implicitHeight + 12

    background: Rectangle {
        radius: height / 2
        color: Qt.rgba(0xD6 / 255, 0x5B / 255, 0x4F / 255, 0.12)

        Fokusring {
            an: knopf.visualFocus
            rundung: parent.radius
            farbe: Heft.flieder
        }
    }
    contentItem: Item {
        Row {
            id: reihe
            anchors.centerIn: parent
            spacing: 5

            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                name: "trash"
                size: 12
                color: Heft.rot
            }
            Text {
                objectName: "beschriftung"
                anchors.verticalCenter: parent.verticalCenter
                text: knopf.text
                textFormat: Text.PlainText
                font.pixelSize: 12
                font.weight: Font.DemiBold
                color: Heft.rot
            }
        }
    }
}

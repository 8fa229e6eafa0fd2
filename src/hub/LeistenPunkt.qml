import QtQuick
import Velmora.Shell
import Velmora.Hub

// One page row of the hub's sidebar: the page's symbol and title, white while it is the page shown,
// a light veil while the pointer is over it.
Item {
    id: punkt

    required property string seite
    required property bool aktiv
    signal gewaehlt()

    property bool schwebt: false

    implicitWidth: 224
    implicitHeight: inhalt.implicitHeight + 16

    // The shadow of the active row: a faint line below it.
    Rectangle {
        x: 8
        y: 1
        width: parent.width - 16
        height: parent.height
        radius: 10
        color: "black"
        opacity: punkt.aktiv ? 0.05 : 0
    }
    Rectangle {
        id: grund
        x: 8
        width: parent.width - 16
        height: parent.height
        radius: 10
        color: punkt.aktiv ? "white" : punkt.schwebt ? Qt.rgba(1, 1, 1, 0.55) : Qt.rgba(1, 1, 1, 0)
        Behavior on color {
            ColorAnimation { duration: 120; easing.type: Easing.OutQuad }
        }
    }

    Row {
        id: inhalt
        x: 8 + 11
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10
        Symbol {
            width: 18
            anchors.verticalCenter: parent.verticalCenter
            name: HubSeiten.symbol(punkt.seite)
            size: 13
            color: punkt.aktiv ? Heft.tinte : Heft.tinte2
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: HubSeiten.titel(punkt.seite)
            textFormat: Text.PlainText
            font.pixelSize: 14
            font.weight: punkt.aktiv ? Font.DemiBold : Font.Normal
            color: punkt.aktiv ? Heft.tinte : Heft.tinte2
        }
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onContainsMouseChanged: punkt.schwebt = containsMouse
        onClicked: punkt.gewaehlt()
    }
}

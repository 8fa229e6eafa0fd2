import QtQuick
import QtQuick.Templates as T
import Velmora.Shell
import Velmora.Hub

// One page row of the hub's sidebar: the page's symbol and title, white while it is the page shown,
// a light veil while the pointer is over it. Reached with Tab; Return or Space chooses it.
T.AbstractButton {
    id: punkt

    required property string seite
    required property bool aktiv
    signal gewaehlt()

    readonly property bool schwebt: hovered
    hoverEnabled: true
    // What a screen reader says.
    text: HubSeiten.titel(punkt.seite)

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

        Fokusring {
            an: punkt.visualFocus
            rundung: parent.radius
            abstand: 0
            farbe: Heft.flieder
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

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
    onClicked: punkt.gewaehlt()
}

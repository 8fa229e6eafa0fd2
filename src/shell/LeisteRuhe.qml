import QtQuick
import Velmora.Shell

// The idle bar between takes: a grip of three dots that, while the pointer is over it, unfolds
// buttons for a hands-free dictation, the meeting note-taker and the scratch notes. It only reports
// the pointer; the panel controller decides through `anzeige.offen` when it unfolds.
Item {
    id: leiste
    required property SessionController session
    required property bool senkrecht
    required property LeistenAnzeige anzeige
    // The shared meeting note-taker; its `laeuft` colours the meeting button.
    property var schreiber: null
    // Whether the buttons exist yet.
    property bool mitKnoepfen: true

    readonly property bool schreibt: !!schreiber && !!schreiber.laeuft

    implicitWidth: inhalt.implicitWidth
    implicitHeight: inhalt.implicitHeight

    // The whole bar, gaps included, counts as being over it.
    HoverHandler {
        onHoveredChanged: leiste.anzeige.melde(hovered)
    }

    // The program's menu, also where the desktop has no tray: a right click anywhere on the bar,
    // above its buttons, which would take it as a click of their own. It opens on the release, so
    // that the release cannot pick an entry of the menu that just opened under the pointer.
    MouseArea {
        objectName: "menueFlaeche"
        anchors.fill: parent
        z: 1
        acceptedButtons: Qt.RightButton
        onClicked: PillAktionen.menue()
    }

    Grid {
        id: inhalt
        padding: 2
        spacing: 5
        rows: leiste.senkrecht ? -1 : 1
        columns: leiste.senkrecht ? 1 : -1
        horizontalItemAlignment: Grid.AlignHCenter
        verticalItemAlignment: Grid.AlignVCenter

        Item {
            id: griff
            objectName: "griff"
            readonly property string hilfe: "Ziehen zum Verschieben"
            implicitWidth: punkte.implicitWidth + (leiste.senkrecht ? 10 : 14)
            implicitHeight: punkte.implicitHeight + (leiste.senkrecht ? 14 : 10)
            width: implicitWidth
            height: implicitHeight

            Kapsel { anchors.fill: parent }
            Rectangle {
                objectName: "griffRand"
                anchors.fill: parent
                radius: Math.min(width, height) / 2
                color: "transparent"
                border.width: 1
                border.color: Qt.rgba(1, 1, 1, leiste.anzeige.offen ? 0.14 : 0)
                Behavior on border.color { ColorAnimation { duration: 150 } }
            }
            Grid {
                id: punkte
                objectName: "griffPunkte"
                anchors.centerIn: parent
                spacing: 3
                rows: leiste.senkrecht ? -1 : 1
                columns: leiste.senkrecht ? 1 : -1
                horizontalItemAlignment: Grid.AlignHCenter
                verticalItemAlignment: Grid.AlignVCenter
                Repeater {
                    model: 3
                    Rundform {
                        required property int index
                        objectName: "griffPunkt" + index
                        width: index === 1 ? 4.5 : 3.5
                        height: width
                        color: Qt.rgba(1, 1, 1, index === 1 ? 0.55 : 0.3)
                    }
                }
            }
            Hinweis { text: griff.hilfe }
        }

        // The buttons come once the bar is on the screen (`mitKnoepfen`): folded they take no place,
        // and the start does without their controls and font. Shown only while a button shows, so
        // that the bar's spacing stays as it was.
        Loader {
            id: knoepfe
            visible: status === Loader.Ready && item.sichtbar
            active: leiste.mitKnoepfen
            Component.onCompleted: setSource("LeistenKnoepfe.qml", {
                session: leiste.session,
                senkrecht: leiste.senkrecht,
                anzeige: leiste.anzeige
            })
            onLoaded: item.schreibt = Qt.binding(() => leiste.schreibt)
        }
    }
}

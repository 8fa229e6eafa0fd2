import QtQuick
import Velmora.Shell
import Velmora.Hub

// One dictionary entry's row: the pair wrong → correct or its one text; under the pointer the
// selection box and the actions edit and delete. A click elsewhere on the row edits the entry.
// The page builds every row at once, so what shows only under the pointer is made only then.
Rectangle {
    id: zeile
    /// The entry as the model shows it (id, wrong, correct, isTypo, paar, links, rechts).
    required property var eintrag
    required property bool gewaehlt
    /// A hairline under the row (every row but the last).
    property bool trenner: false
    readonly property bool schwebt: schweben.hovered

    signal bearbeiten()
    signal loeschen()
    signal waehlen()

    // As high with its box and buttons as without them; the hairline below.
    implicitHeight: Math.max(eintragReihe.implicitHeight, 18) + 24 + (trenner ? 1 : 0)
    color: schwebt || gewaehlt ? Qt.rgba(0xF1 / 255, 0xEE / 255, 1, 0.4) : "transparent"

    HoverHandler {
        id: schweben
    }

    // The room of the pair: the row less its margins, the box while it shows and the actions' room
    // (kept free always, so the pair does not jump under the pointer). The written form keeps at
    // least half of it; each form cuts off with "…", the arrow always shows.
    readonly property real platz: Math.max(0, width - 16 - 16 - 84 - (zeile.schwebt || zeile.gewaehlt ? 21 : 0))
    readonly property real pfeilPlatz: zeile.eintrag.paar ? pfeil.implicitWidth + 2 * eintragReihe.spacing : 0
    // Below the row's buttons: what they do not take edits the entry.
    MouseArea {
        objectName: "zeilenFlaeche"
        anchors.fill: parent
        onClicked: zeile.bearbeiten()
    }

    Rectangle {
        objectName: "trenner"
        visible: zeile.trenner
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: Heft.linie
    }

    Row {
        id: eintragReihe
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: zeile.trenner ? -0.5 : 0
        spacing: 8

        Loader {
            anchors.verticalCenter: parent.verticalCenter
            active: zeile.schwebt || zeile.gewaehlt
            visible: active
            sourceComponent: SymbolKnopf {
                objectName: "waehlen"
                symbol: zeile.gewaehlt ? "checkmark.square.fill" : "square"
                groesse: 13
                farbe: zeile.gewaehlt ? Heft.tinte : Heft.tinte3
                onClicked: zeile.waehlen()
            }
        }
        Text {
            id: links
            objectName: "links"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, zeile.eintrag.paar
                                           ? Math.max(zeile.platz / 2, zeile.platz - zeile.pfeilPlatz - rechts.implicitWidth)
                                           : zeile.platz)
            elide: Text.ElideRight
            text: zeile.eintrag.links
            textFormat: Text.PlainText
            font.pixelSize: 13
            color: Heft.tinte
        }
        Symbol {
            id: pfeil
            objectName: "pfeil"
            anchors.verticalCenter: parent.verticalCenter
            visible: zeile.eintrag.paar
            name: "arrow.right"
            size: 10
            color: Heft.tinte3
        }
        Text {
            id: rechts
            objectName: "rechts"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, Math.min(implicitWidth, zeile.platz - links.width - zeile.pfeilPlatz))
            elide: Text.ElideRight
            visible: zeile.eintrag.paar
            text: zeile.eintrag.rechts
            textFormat: Text.PlainText
            font.pixelSize: 13
            color: Heft.tinte
        }
    }

    Loader {
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: eintragReihe.verticalCenter
        active: zeile.schwebt
        sourceComponent: Row {
            objectName: "aktionen"
            spacing: 12

            SymbolKnopf {
                objectName: "bearbeiten"
                symbol: "pencil"
                onClicked: zeile.bearbeiten()
            }
            SymbolKnopf {
                objectName: "loeschen"
                symbol: "trash"
                onClicked: zeile.loeschen()
            }
            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                name: "star"
                size: 12
                color: Heft.tinte2
            }
        }
    }
}

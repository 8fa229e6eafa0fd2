import QtQuick
import QtQuick.Layouts
import Velmora.Shell
import Velmora.Hub

// One dictionary entry's row: the pair wrong → correct or its one text; under the pointer the
// selection box and the actions edit and delete. A click elsewhere on the row edits the entry.
Rectangle {
    id: zeile
    /// The entry as the model shows it (id, wrong, correct, isTypo, paar, links, rechts).
    required property var eintrag
    required property bool gewaehlt
    readonly property bool schwebt: schweben.hovered

    signal bearbeiten()
    signal loeschen()
    signal waehlen()

    implicitHeight: reihe.implicitHeight + 24
    color: schwebt || gewaehlt ? Qt.rgba(0xF1 / 255, 0xEE / 255, 1, 0.4) : "transparent"

    HoverHandler {
        id: schweben
    }
    // Below the row's buttons: what they do not take edits the entry.
    MouseArea {
        objectName: "zeilenFlaeche"
        anchors.fill: parent
        onClicked: zeile.bearbeiten()
    }

    RowLayout {
        id: reihe
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 8

        SymbolKnopf {
            objectName: "waehlen"
            visible: zeile.schwebt || zeile.gewaehlt
            symbol: zeile.gewaehlt ? "checkmark.square.fill" : "square"
            groesse: 13
            farbe: zeile.gewaehlt ? Heft.tinte : Heft.tinte3
            onClicked: zeile.waehlen()
        }
        Text {
            objectName: "links"
            text: zeile.eintrag.links
            textFormat: Text.PlainText
            font.pixelSize: 13
            color: Heft.tinte
        }
        Symbol {
            objectName: "pfeil"
            visible: zeile.eintrag.paar
            name: "arrow.right"
            size: 10
            color: Heft.tinte3
        }
        Text {
            objectName: "rechts"
            visible: zeile.eintrag.paar
            text: zeile.eintrag.rechts
            textFormat: Text.PlainText
            font.pixelSize: 13
            color: Heft.tinte
        }
        Item {
            Layout.fillWidth: true
        }
        Row {
            objectName: "aktionen"
            visible: zeile.schwebt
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

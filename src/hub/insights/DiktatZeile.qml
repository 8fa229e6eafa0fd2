import QtQuick
import QtQuick.Controls.Basic
import Velmora.Shell
import Velmora.Hub

// One dictation of the history: its application's icon, its text on one line, the application's
// name, the copy button while the pointer is over the row, and the time. Positioned by anchors
// and built lean: a full history makes 300 of them at once.
Item {
    id: zeile
    objectName: "zeile_" + eintrag.id
    /// The row as the model gives it: `id`, `text`, `app`, `zeit`, `bundleId`, `fehlgeschlagen`.
    required property var eintrag
    readonly property bool schwebt: schweben.hovered

    signal geoeffnet()
    signal kopieren()

    implicitHeight: 46
    implicitWidth: 400

    Rectangle {
        objectName: "hinterlegt"
        anchors.fill: parent
        radius: 10
        color: "white"
        opacity: zeile.schwebt ? 1 : 0
        Behavior on opacity {
            NumberAnimation { duration: 120; easing.type: Easing.OutQuad }
        }
    }

    HoverHandler {
        id: schweben
    }
    TapHandler {
        onTapped: zeile.geoeffnet()
    }

    Rectangle {
        objectName: "platzhalter"
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 30
        height: 30
        visible: !symbol.gefunden
        radius: 7
        color: Heft.feld

        Symbol {
            anchors.centerIn: parent
            name: "app.dashed"
            size: 12
            color: Heft.tinte3
        }
    }
    Image {
        id: symbol
        objectName: "appSymbol"
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 30
        height: 30
        sourceSize: Qt.size(60, 60)
        source: zeile.eintrag.bundleId !== "" ? "image://app/" + encodeURIComponent(zeile.eintrag.bundleId) : ""
        // The provider answers an application without an icon with a single point.
        readonly property bool gefunden: status === Image.Ready && implicitWidth > 1
        visible: gefunden
        smooth: true
    }

    Text {
        objectName: "text"
        // What a screen reader reads.
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        x: 54
        y: 8
        width: Math.max(0, rechts.x - x - 12)
        text: zeile.eintrag.text
        textFormat: Text.PlainText
        elide: Text.ElideRight
        maximumLineCount: 1
        font.pixelSize: 13
        // A take that gave no text says so, set apart from what was dictated.
        font.italic: zeile.eintrag.fehlgeschlagen
        color: zeile.eintrag.fehlgeschlagen ? Heft.tinte2 : Heft.tinte
    }
    Text {
        objectName: "app"
        x: 54
        y: 26
        width: Math.max(0, rechts.x - x - 12)
        text: zeile.eintrag.app
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.pixelSize: 11
        color: Heft.tinte3
    }

    // The right end: the copy button while hovered, then the time.
    Row {
        id: rechts
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12

        // A take that gave no text has nothing to copy.
        Loader {
            anchors.verticalCenter: parent.verticalCenter
            active: zeile.schwebt && !zeile.eintrag.fehlgeschlagen
            visible: active
            sourceComponent: AbstractButton {
                objectName: "kopieren"
                implicitWidth: 22
                implicitHeight: 22
                contentItem: Symbol {
                    name: "doc.on.doc"
                    size: 11
                    color: Heft.tinte2
                }
                onClicked: zeile.kopieren()
            }
        }
        Text {
            objectName: "zeit"
            // What a screen reader reads.
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            anchors.verticalCenter: parent.verticalCenter
            text: zeile.eintrag.zeit
            textFormat: Text.PlainText
            font.family: "DejaVu Sans Mono"
            font.pixelSize: 11
            color: Heft.tinte3
        }
    }
}

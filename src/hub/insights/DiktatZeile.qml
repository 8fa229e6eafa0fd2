import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic
import Velmora.Shell
import Velmora.Hub

// One dictation of the history: its application's icon, its text on one line, the application's
// name, the copy button while the pointer is over the row, and the time.
Item {
    id: zeile
    objectName: "zeile_" + eintrag.id
    /// The row as the model gives it: `id`, `text`, `app`, `zeit`, `bundleId`.
    required property var eintrag
    readonly property bool schwebt: schweben.hovered

    signal geoeffnet()
    signal kopieren()

    implicitHeight: reihe.implicitHeight + 16
    implicitWidth: reihe.implicitWidth + 24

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

    RowLayout {
        id: reihe
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        anchors.topMargin: 8
        anchors.bottomMargin: 8
        spacing: 12

        Item {
            Layout.preferredWidth: 30
            Layout.preferredHeight: 30

            Image {
                id: symbol
                objectName: "appSymbol"
                anchors.fill: parent
                sourceSize: Qt.size(60, 60)
                source: zeile.eintrag.bundleId !== "" ? "image://app/" + encodeURIComponent(zeile.eintrag.bundleId) : ""
                visible: status === Image.Ready
                asynchronous: true
                smooth: true
            }
            Rectangle {
                objectName: "platzhalter"
                anchors.fill: parent
                visible: symbol.status !== Image.Ready
                radius: 7
                color: Heft.feld

                Symbol {
                    anchors.centerIn: parent
                    name: "app.dashed"
                    size: 12
                    color: Heft.tinte3
                }
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 1

            Text {
                objectName: "text"
                Layout.fillWidth: true
                text: zeile.eintrag.text
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font.pixelSize: 13
                color: Heft.tinte
            }
            Text {
                objectName: "app"
                Layout.fillWidth: true
                text: zeile.eintrag.app
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 11
                color: Heft.tinte3
            }
        }
        AbstractButton {
            objectName: "kopieren"
            visible: zeile.schwebt
            implicitWidth: 22
            implicitHeight: 22
            contentItem: Symbol {
                name: "doc.on.doc"
                size: 11
                color: Heft.tinte2
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            onClicked: zeile.kopieren()
        }
        Text {
            objectName: "zeit"
            text: zeile.eintrag.zeit
            textFormat: Text.PlainText
            font.family: "DejaVu Sans Mono"
            font.pixelSize: 11
            color: Heft.tinte3
        }
    }
}

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Velmora.Shell
import Velmora.Hub
import Velmora.Settings

// The hotkey sheet over the settings window: the four hotkeys, each with its key caps.
Popup {
    id: blatt
    required property AppState app

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: 440
    modal: true
    padding: 22
    closePolicy: Popup.CloseOnEscape
    background: Rectangle {
        color: Heft.grund
        radius: 12
        border.color: Heft.linie
    }
    T.Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.18)
    }

    contentItem: Column {
        spacing: 14
        Text {
            text: "Kurzbefehle"
            textFormat: Text.PlainText
            font.family: Heft.serif
            font.pixelSize: 19
            font.weight: Font.DemiBold
            color: Heft.tinte
        }
        Repeater {
            model: [
                { titel: "Diktat (halten oder tippen)", feld: "dictationLabel" },
                { titel: "Freihändig", feld: "handsFreeLabel" },
                { titel: "Agent", feld: "agentLabel" },
                { titel: "Agent freihändig", feld: "agentHandsFreeLabel" },
            ]
            delegate: Item {
                id: zeile
                required property var modelData
                width: 440 - 44
                height: Math.max(titel.implicitHeight, tasten.implicitHeight)
                Text {
                    id: titel
                    anchors.verticalCenter: parent.verticalCenter
                    text: zeile.modelData.titel
                    textFormat: Text.PlainText
                    font.pixelSize: 13
                    color: Heft.tinte
                }
                Row {
                    id: tasten
                    objectName: "tasten_" + zeile.modelData.feld
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4
                    Repeater {
                        model: blatt.app.config[zeile.modelData.feld].split("+")
                        delegate: HeftTaste {
                            required property string modelData
                            text: modelData
                        }
                    }
                }
            }
        }
        Item {
            width: 440 - 44
            height: fertig.implicitHeight
            HeftPrimaer {
                id: fertig
                objectName: "fertig"
                anchors.right: parent.right
                text: "Fertig"
                onClicked: blatt.close()
            }
        }
    }
}

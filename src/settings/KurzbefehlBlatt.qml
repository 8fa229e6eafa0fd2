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
    // Takes the keys when it opens, so Escape closes it.
    focus: true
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
                { titel: "Diktat (halten oder tippen)", feld: "dictationShortcut" },
                { titel: "Freihändig", feld: "handsFreeShortcut" },
                { titel: "Agent", feld: "agentShortcut" },
                { titel: "Agent freihändig", feld: "agentHandsFreeShortcut" },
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
                ShortcutRecorder {
                    id: tasten
                    objectName: "recorder_" + zeile.modelData.feld
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    hell: true
                    shortcut: Einstellungshilfe.kurzbefehl(blatt.app.config, zeile.modelData.feld)
                    conflictsWith: Einstellungshilfe.andere(blatt.app.config, zeile.modelData.feld)
                    onAufgenommen: (neu) => blatt.app.setzeKurzbefehl(zeile.modelData.feld, neu)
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

import QtQuick
import QtQuick.Window
import Velmora.Shell
import Velmora.Hub

// The hotkey recorder: shows a hotkey; a click waits for the next key or modifier, which becomes
// the new hotkey unless it is taken ("Schon vergeben"). Dark look by default, light with `hell`.
Item {
    id: recorder
    /// The hotkey shown (a Shortcut).
    property var shortcut
    /// The hotkeys that are taken.
    property var conflictsWith: []
    property bool hell: false
    /// A hotkey that is not taken was recorded.
    signal aufgenommen(var shortcut)

    readonly property bool recording: aufnahme.recording
    property bool hovering: false

    implicitWidth: Math.max(132, inhalt.implicitWidth + 24)
    implicitHeight: inhalt.implicitHeight + 14

    Tastenaufnahme {
        id: aufnahme
        shortcut: recorder.shortcut
        conflictsWith: recorder.conflictsWith
        onAufgenommen: (neu) => recorder.aufgenommen(neu)
    }
    Component.onDestruction: aufnahme.stop()
    // Closing its sheet or hiding its window ends the recording: no key of another window is
    // swallowed and the global hotkeys come back.
    readonly property bool sichtbar: visible && Window.visibility !== Window.Hidden
    onSichtbarChanged: if (!sichtbar) aufnahme.stop()

    Rectangle {
        anchors.fill: parent
        radius: 8
        border.width: 1
        color: recorder.recording ? Qt.rgba(Theme.accent2.r, Theme.accent2.g, Theme.accent2.b, 0.14)
             : recorder.hell ? (recorder.hovering ? Heft.linie : Heft.feld)
             : Qt.rgba(1, 1, 1, recorder.hovering ? 0.1 : 0.06)
        border.color: recorder.recording ? Qt.rgba(Theme.accent2.r, Theme.accent2.g, Theme.accent2.b, 0.7)
                    : recorder.hell ? Heft.linie : Qt.rgba(1, 1, 1, 0.12)
    }

    Row {
        id: inhalt
        anchors.centerIn: parent
        spacing: 7
        Rectangle {
            visible: recorder.recording
            anchors.verticalCenter: parent.verticalCenter
            width: 6
            height: 6
            radius: 3
            color: Theme.accent2
            opacity: 0.9
        }
        Text {
            objectName: "beschriftung"
            anchors.verticalCenter: parent.verticalCenter
            text: recorder.recording ? "Taste drücken …" : aufnahme.label
            textFormat: Text.PlainText
            font.pixelSize: recorder.recording ? 12 : Math.round(12.5)
            font.weight: recorder.recording ? Font.Medium : Font.DemiBold
            font.family: recorder.recording ? Qt.application.font.family : "DejaVu Sans Mono"
            color: recorder.recording ? (recorder.hell ? Heft.flieder : Theme.accent1)
                 : recorder.hell ? Heft.tinte : Theme.textPrimary
        }
        Text {
            visible: recorder.hovering && !recorder.recording
            anchors.verticalCenter: parent.verticalCenter
            text: "✎"
            font.pixelSize: 9
            color: recorder.hell ? Heft.tinte3 : Theme.textFaint
        }
    }

    Text {
        objectName: "vergeben"
        visible: aufnahme.conflict
        x: 0
        y: parent.height + 15 - height
        text: "Schon vergeben"
        textFormat: Text.PlainText
        font.pixelSize: Math.round(9.5)
        font.weight: Font.DemiBold
        color: Theme.danger
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onContainsMouseChanged: recorder.hovering = containsMouse
        onClicked: aufnahme.umschalten()
    }
}

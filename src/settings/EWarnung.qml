import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Velmora.Hub

// A confirmation over the whole window: title, message, "Abbrechen" and the action's button.
Popup {
    id: warnung
    property string titel
    property string nachricht
    property string aktion
    property bool destruktiv: false
    signal bestaetigt()

    function bestaetigen() {
        close()
        bestaetigt()
    }

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: 340
    modal: true
    padding: 20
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
        spacing: 10
        Text {
            objectName: "warnungTitel"
            width: warnung.availableWidth
            text: warnung.titel
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 14
            font.weight: Font.DemiBold
            color: Heft.tinte
        }
        Text {
            width: warnung.availableWidth
            text: warnung.nachricht
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12
            color: Heft.tinte2
        }
        Row {
            anchors.right: parent.right
            topPadding: 6
            spacing: 8
            HeftSekundaer {
                objectName: "abbrechen"
                text: "Abbrechen"
                onClicked: warnung.close()
            }
            // A destructive action has the red label of the light look; any other the ink capsule.
            HeftSekundaer {
                objectName: warnung.destruktiv ? "bestaetigen" : ""
                visible: warnung.destruktiv
                destruktiv: true
                text: warnung.aktion
                onClicked: warnung.bestaetigen()
            }
            HeftPrimaer {
                objectName: warnung.destruktiv ? "" : "bestaetigen"
                visible: !warnung.destruktiv
                text: warnung.aktion
                onClicked: warnung.bestaetigen()
            }
        }
    }
}

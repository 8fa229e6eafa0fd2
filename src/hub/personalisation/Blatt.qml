import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Templates as T
import Velmora.Hub

// A sheet over the hub window: modal and centred on the light ground, its title in the serif design
// above its column. Escape acts as "Abbrechen"; a click outside does nothing, so nothing typed is
// lost. `hinweis` is a line the sheet shows when it stays open for a reason the user must know.
Popup {
    id: blatt
    property string titel
    property string hinweis
    /// The column's items under the title, laid out as in a ColumnLayout.
    default property alias inhalt: spalte.data

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    padding: 22
    width: 420

    T.Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.22)
    }
    background: Rectangle {
        color: Heft.grund
        radius: 12
        border.width: 1
        border.color: Heft.linie
    }
    contentItem: ColumnLayout {
        spacing: 14

        Text {
            objectName: "blattTitel"
            // What a screen reader reads.
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            Layout.fillWidth: true
            text: blatt.titel
            textFormat: Text.PlainText
            font.family: Heft.serif
            font.pixelSize: 19
            font.weight: Font.DemiBold
            color: Heft.tinte
        }
        ColumnLayout {
            id: spalte
            Layout.fillWidth: true
            spacing: 14
        }
        Text {
            objectName: "blattHinweis"
            Layout.fillWidth: true
            visible: blatt.hinweis !== ""
            text: blatt.hinweis
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12
            font.weight: Font.Medium
            color: Heft.rot
        }
    }
}

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Velmora.Hub

// A note view as a sheet over the hub: modal, centred, at the view's own size. Escape goes back
// through the view (which saves); a click outside does nothing, so nothing typed is lost. The view
// saves whenever the sheet leaves the screen, the hub window closing under it included.
Popup {
    id: blatt
    objectName: "notizBlatt"

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    padding: 0
    closePolicy: Popup.CloseOnEscape

    T.Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.22)
    }
    background: Rectangle {
        color: Heft.grund
        radius: 12
        border.width: 1
        border.color: Heft.linie
    }
}

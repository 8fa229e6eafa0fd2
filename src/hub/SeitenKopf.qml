import QtQuick
import QtQuick.Layouts

// The header row of a hub page (its title, a flexible gap, its buttons): 34 above it, 62 kept free
// at its trailing side for the hub's header buttons, nothing below.
Item {
    id: kopf
    /// The row's items, laid out as in a RowLayout, centred vertically.
    default property alias inhalt: reihe.data
    property alias spacing: reihe.spacing
    implicitWidth: reihe.implicitWidth + 62
    implicitHeight: reihe.implicitHeight + 34

    RowLayout {
        id: reihe
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 34
        anchors.rightMargin: 62
        spacing: 8
    }
}

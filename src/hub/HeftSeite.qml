import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Velmora.Hub

// A hub page: a vertical scroll area on the light ground holding one column at the leading edge,
// padded 42 on the left, the right and the bottom, and with its padding at most `maxBreite` wide.
Flickable {
    id: seite
    /// The widest the padded column gets.
    property real maxBreite: 900
    /// The column's items, laid out as in a ColumnLayout.
    default property alias inhalt: spalte.data
    property alias spacing: spalte.spacing
    readonly property real rand: 42

    contentWidth: width
    contentHeight: spalte.implicitHeight + rand
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    flickableDirection: Flickable.VerticalFlick

    Rectangle {
        parent: seite
        z: -1
        anchors.fill: parent
        color: Heft.grund
    }

    ColumnLayout {
        id: spalte
        x: seite.rand
        width: Math.max(0, Math.min(seite.maxBreite, seite.width) - 2 * seite.rand)
        spacing: 22
    }

    T.ScrollBar.vertical: HeftRollbalken {}
}
